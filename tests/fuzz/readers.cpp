#include "fuzz/readers.h"

#include <QDir>
#include <QHash>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "calendar/date_list.h"
#include "calendar/non_working_periods.h"
#include "calendar/shop_hours.h"
#include "clients/client_list_query.h"
#include "clients/ui/client_list.h"
#include "common/key_set.h"
#include "common/main_form_dati.h"
#include "common/picture_list.h"
#include "common/rights.h"
#include "common/ui/grid_setup.h"
#include "common/ui/record_editor.h"
#include "dialogs/ui/brow_field_sel.h"
#include "export/excel_export.h"
#include "fuzz/sheet_cells.h"
#include "planning/working_days.h"
#include "platform/base/color.h"
#include "platform/base/encoding.h"
#include "platform/base/error.h"
#include "platform/base/numbers.h"
#include "platform/data/dataset.h"
#include "platform/report/sheet_file.h"
#include "platform/seat/settings.h"
#include "projects/attached_files.h"
#include "shopfloor/shop_workers.h"
#include "workers/days_off.h"
#include "workers/goods_list_rows.h"

namespace {

/// A reader that gives back what it must not; the fuzzer and the replay both stop at it.
void Expect(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "broken: %s\n", what);
  std::abort();
}

constexpr Moment kMonday = MakeDay(2026, 3, 16);

/// The program's data module, made once: there is one at a time.
TMainFormDati& TheData() {
  static TMainFormDati data;
  return data;
}

/// The days of a few weeks around kMonday, and a few far ones.
std::vector<Moment> SomeDays() {
  std::vector<Moment> days;
  for (int day = -3; day < 17; ++day) days.push_back(kMonday + Days{day});
  for (const Moment far : {MakeDay(1, 1, 1), MakeDay(1900, 1, 1), MakeDay(9999, 12, 31)}) {
    days.push_back(far);
  }
  return days;
}

void ReadBreaks(const QString& text) {
  try {
    const ShopHours hours{text, {}};
    std::vector<NonWorkingPeriod> periods;
    for (const Moment day : SomeDays()) {
      periods.clear();
      hours.appendPeriods(day, periods);
      Expect(std::ranges::is_sorted(periods, {}, &NonWorkingPeriod::PeriodStart),
             "the periods of a day in order");
      for (const NonWorkingPeriod& period : periods)
        Expect(period.PeriodStart <= period.PeriodEnd, "a period ends after");
    }
    if (hours.coversEveryDay()) return;
    NonWorkingPeriods calendar{hours};
    Moment start = kMonday + 8h;
    const Moment end = calendar.endOfWork(start, 40h);
    Expect(start <= end, "a work ends after it starts");
    Expect(calendar.workingTime(start, end) == 40h, "a work takes its working time");
  } catch (const Error&) {
    // An unreadable break is refused with a message.
  }
}

void ReadHolidays(const QString& text) {
  bool accepted = true;
  try {
    ShopHours::checkHolidays(text);
  } catch (const Error&) {
    accepted = false;
  }
  const ShopHours hours{{}, text};
  const DateList holidays{text};
  int listed = 0;
  for (const Moment day : SomeDays()) {
    Expect(holidays.contains(day) <= hours.isWholeDayOff(day), "a holiday is a day off");
    listed += holidays.contains(day) ? 1 : 0;
  }
  if (accepted && text.trimmed().isEmpty()) Expect(listed == 0, "no text lists no day");
  CountWorkingDays(kMonday - Days{400}, kMonday + Days{400}, holidays);
  holidays.anyFrom(MakeDay(1, 1, 1), MakeDay(9999, 12, 31));
}

void ReadDaysOff(const QString& text) {
  const DateList days{text};
  days.anyFrom(kMonday, kMonday + Days{6});
  WorkingDayTally tally{days};
  tally.add(kMonday, kMonday + Days{30});
  for (const auto& items : {DatedItems(text), WeeklyItems(text)}) {
    for (const DayOffItem& item : items) {
      Expect(item.from >= 0 && item.length >= 0 && item.from + item.length <= text.size(),
             "an item lies within the text");
    }
    // A person deletes one line at a time.
    if (!items.empty()) {
      for (const DayOffItem& item : {items.front(), items.back()}) {
        Expect(WithoutItem(text, item).size() == text.size() - item.length, "an item is removed");
      }
    }
  }
  WithLine(text, DatedLine(kMonday, Hours{"9:00", "15:00"}));
}

void ReadKeySet(const QString& text) {
  const Keys keys = ParseKeySet(text);
  const QString written = KeySetText(keys);
  Expect(ParseKeySet(written) == keys, "a key set reads back");
  for (const Key key : std::span{keys}.first(std::min<size_t>(keys.size(), 3))) {
    Expect(KeySetContains(written, key), "a key set holds its keys");
  }
  KeySetContains(text, 12);
  InKeys("ISN", KeysFoundIn(text));
  RowKey(text);
  WorkRows(text, {{12, "Zāģēšana"}});
  QStringList rows = ToolRows(text, {});
  Expect(ParseKeySet(RowsKeySet(rows)) == keys, "a worker's rows keep the keys");
  SwapWorks(rows, 0, static_cast<int>(rows.size()) - 1);
}

/// Where the rights text holds the code's entry by the plain rule: the first place, anywhere in
/// the text, where the code stands followed by "_"; the flags follow.
qsizetype PlainEntry(const std::u16string& text, const QString& code) {
  const std::u16string wanted = code.toStdU16String() + u'_';
  const auto found = std::search(text.begin(), text.end(), wanted.begin(), wanted.end());
  if (found == text.end()) return -1;
  return (found - text.begin()) + std::ssize(wanted);
}

/// The rights rule told plainly, to hold the program's answer against.
bool PlainRight(const TMainFormDati& data, const QString& code, qsizetype entry, Right kind) {
  const bool administrator = data.UserName == "ADMIN";
  if (administrator && QStringList{"78", "98", "!<", "!W", "!]", "!1"}.contains(code)) return false;
  const RightFlags& flags = data.UserRightFlags;
  switch (kind) {
    case Right::DRIKST_BLACK: return flags.DRIKST_BLACK;
    case Right::LAUTATBL: return flags.LAUTATBL;
    case Right::LAUTFREECENA: return flags.LAUTFREECENA;
    case Right::NELABOIEPCENU: return flags.NELABOIEPCENU;
    case Right::NERADITIEPCENU: return flags.NERADITIEPCENU;
    case Right::VARZEMMINCEN: return flags.VARZEMMINCEN;
    case Right::TIKAILIETOTAJAKL: return flags.TIKAILIETOTAJAKL;
    case Right::LAUTFREECENAPAKALP: return flags.LAUTFREECENAPAKALP;
    default: break;
  }
  if (administrator) return true;
  const QString& text = data.UserRightsText;
  const qsizetype flag = entry + static_cast<qsizetype>(kind);
  return entry >= 0 && flag < text.size() && text[flag] == u'T';
}

void ReadRights(const QString& text) {
  TMainFormDati& data = TheData();
  data.UserRightsText = text;
  data.ForbiddenPriceList = text;
  // The flags come from the text too, so that each kind meets both answers.
  const auto marks = static_cast<unsigned>(text.count(u'T'));
  RightFlags& flags = data.UserRightFlags;
  unsigned bit = 0;
  for (bool RightFlags::*flag :
       {&RightFlags::DRIKST_BLACK, &RightFlags::LAUTATBL, &RightFlags::LAUTFREECENA,
        &RightFlags::NELABOIEPCENU, &RightFlags::NERADITIEPCENU, &RightFlags::VARZEMMINCEN,
        &RightFlags::TIKAILIETOTAJAKL, &RightFlags::LAUTFREECENAPAKALP}) {
    flags.*flag = ((marks >> bit++) & 1U) != 0;
  }
  // The main window asks for each of its entries' codes; the codes found in the text are asked
  // too, and the text's own beginning.
  QStringList codes{"78", "98", "", "_", "T", text.left(2), text.left(text.indexOf('_'))};
  for (char16_t second = u'0'; second <= u']'; ++second) codes << QString{u'!'} + QChar{second};
  for (qsizetype bar = 0; (bar = text.indexOf('_', bar)) >= 0 && codes.size() < 70; ++bar) {
    codes << text.mid(std::max<qsizetype>(bar - 2, 0), std::min<qsizetype>(bar, 2));
  }
  std::vector<qsizetype> entries;
  const std::u16string plain = text.toStdU16String();
  for (const QString& code : codes) entries.push_back(PlainEntry(plain, code));
  for (const char* user : {"ANNA", "ADMIN"}) {
    data.UserName = user;
    for (qsizetype index = 0; index < codes.size(); ++index) {
      const QString& code = codes[index];
      const qsizetype entry = entries[static_cast<size_t>(index)];
      HasAnyRight(code);
      for (int kind = 0; kind <= static_cast<int>(Right::LAUTFREECENAPAKALP); ++kind) {
        const auto right = static_cast<Right>(kind);
        Expect(CheckUserRight(code, right) == PlainRight(data, code, entry, right),
               "a right is answered by the rule");
      }
    }
  }
  for (int level = 0; level <= 17; ++level) IsPriceLevelForbidden(level);
}

void ReadPictureList(const QString& text) {
  const QStringList paths = ParsePictureList(text);
  for (const QString& path : paths) Expect(!path.contains('|'), "a path holds no bar");
  const QString written = PictureListText(paths);
  Expect(ParsePictureList(written) == paths, "a picture list reads back");
  Expect(PictureListText(ParsePictureList(written)) == written, "a written list is written again");
}

void ReadAttachedFiles(const QString& text) {
  AttachedFiles folders = ParseAttachedFiles(text);
  const QString unread = UnreadAttachedFiles(text);
  Expect(text.endsWith(unread), "what is not read is the end of the text");
  for (const AttachedFolder& folder : folders) IsFolderName(folder.name);
  FolderNamed(folders, "Rasējumi").files << "/tmp/a.pdf";
  AttachedFilesText(folders);
}

/// A grid and a list editor as a window has them, on a dataset that is never opened.
struct Lists {
  Connection db;
  Dataset data{db};
  Grid grid;
  QString opened;
  RecordEditor editor{nullptr,
                      data,
                      &grid,
                      {},
                      {.listName = "Fuzz",
                       .open = [this](const QString& order) { opened = order; },
                       .titleOrders = {{"GNOS", "GNOS COLLATE LV"}, {"DATUMS", "DATUMS DESC"}},
                       .orderAfterInsert = "ISN DESC"}};

  Lists() {
    grid.setObjectName("FuzzGrid");
    grid.setColumns(data, {{.field = "GNOS", .title = "Nosaukums"},
                           {.field = "DATUMS", .title = "Datums", .width = 80},
                           {.field = "SUMMA", .title = "Summa"}});
  }
};

Lists& TheLists() {
  static QTemporaryDir settings;
  static bool moved = [] {
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    return true;
  }();
  static_cast<void>(moved);
  static Lists lists;
  return lists;
}

void ReadGridLayout(const QString& text) {
  Lists& lists = TheLists();
  const QString before = lists.grid.layoutText();
  Settings{"GridSetup"}.setText("FuzzGrid", text);
  LoadGridSetup(&lists.grid);
  Expect(lists.grid.columns().size() == 3, "a layout keeps the grid's columns");
  const QString after = lists.grid.layoutText();
  lists.grid.restoreLayout(before);
  Expect(lists.grid.layoutText() == before, "a grid takes back its own layout");
  lists.grid.restoreLayout(after);
}

void ReadSortOrder(const QString& text) {
  Lists& lists = TheLists();
  Settings{"FuzzOrders"}.setText("Kartiba", text);
  lists.editor.restoreLayout("FuzzOrders", "Kartiba");
  lists.opened.clear();
  lists.editor.rebuild();
  static const QStringList kOwn{"",     "GNOS COLLATE LV", "DATUMS DESC", "ISN DESC",
                                "GNOS", "DATUMS",          "SUMMA"};
  Expect(kOwn.contains(lists.opened), "a list is ordered only by its own orders");
  lists.editor.restoreLayout("FuzzOrders", "Nav");
  const QString client = KnownSortColumn(text);
  Expect(client.isEmpty() || ClientSortColumns().contains(client), "clients by their own orders");
}

/// The fields of the client list's columns that are shown.
QStringList ShownFields(const QWidget& list) {
  const auto& grid = *list.findChild<Grid*>("grdSaraksts");
  QStringList shown;
  const std::vector<GridColumn> columns = grid.columns();
  for (int index = 0; index < std::ssize(columns); ++index) {
    if (!grid.isColumnHidden(index)) shown << columns[static_cast<size_t>(index)].field;
  }
  return shown;
}

/// The choice that the column chooser writes when it is opened on the list and closed again.
QString ChosenAgain(Tn_klientSaraksts& list) {
  TBrowFieldSel chooser{&list};
  chooser.RegistrySubkey = "\\Klienti";
  chooser.RegistryValueName = "SelLaukuRinda";
  chooser.TargetGrid = list.findChild<Grid*>("grdSaraksts");
  chooser.present();
  chooser.close();
  return Settings{"Klienti"}.text("SelLaukuRinda");
}

void ReadColumnChoice(const QString& text) {
  TheData();
  TheLists();
  Settings{"Klienti"}.setText("SelLaukuRinda", text);
  Tn_klientSaraksts list{nullptr};
  // The first two columns always show; another when the choice holds its field framed by bars.
  const std::vector<GridColumn> columns = list.findChild<Grid*>("grdSaraksts")->columns();
  QStringList expected;
  for (size_t index = 0; index < columns.size(); ++index) {
    const QString& field = columns[index].field;
    if (index < 2 || text.contains('|' + field + '|')) expected << field;
  }
  Expect(ShownFields(list) == expected, "a choice shows the columns that it holds");
  const QString written = ChosenAgain(list);
  Tn_klientSaraksts again{nullptr};
  Expect(ShownFields(again) == expected, "a choice written again shows the same columns");
  Expect(ChosenAgain(again) == written, "a written choice reads back");
}

void ReadSettingsNumbers(const QString& text) {
  if (const auto integer = ParseInteger(text)) {
    const QColor color = FromStoredColor(*integer);
    Expect(color.isValid(), "a stored colour is a colour");
    Expect(ParseInteger(QString::number(*integer)) == integer, "an integer reads back");
  }
  if (const auto number = ParseNumber(text)) {
    FormatNumber(*number, u"#,##0.00");
    RoundTo(*number, 2);
    const QString written = NumberText(*number);
    if (std::isfinite(*number)) Expect(ParseNumber(written).has_value(), "a number reads back");
  }
  if (const auto moment = ParseMoment(text)) MomentText(*moment);
}

void ReadCardCode(const QString& text) {
  const auto fields = std::make_shared<FieldList>(FieldList{{.name = "KODS"}, {.name = "ISN"}});
  std::vector<Record> workers;
  for (const char* code : {"111", "112", "121", "161", "1610", ""}) {
    workers.emplace_back(fields, std::vector<Value>{Value{code}, Value{1}});
  }
  const int found = FindByCardCode(workers, text);
  Expect(found >= -1 && found < std::ssize(workers), "a card finds a worker of the list or none");
  FindByCardCode({}, text);
  FindByCardCode(workers, text.trimmed());
}

void ReadPasted(const QString& text) {
  if (const auto day = ParseDate(text)) {
    Expect(ParseDate(DateText(*day)) == DayOf(*day), "a date reads back");
  }
  if (const auto time = ParseTime(text)) {
    Expect(*time >= 0h && *time <= 24h, "a time of day lies in a day");
    DurationText(*time);
  }
  if (const auto moment = ParseMoment(text)) FormatMoment(*moment, "dd.MM.yyyy HH:mm");
  DateList::isDateText(text);
  if (const auto number = ParseNumber(text)) {
    for (const QStringView mask : {u"0", u"0.00", u"0.###", u"#,##0.00", u""}) {
      FormatNumber(*number, mask);
    }
  }
  ParseInteger(text);
}

/// The first line holds the column names, separated by tabs; each later line a row of values.
/// A name that begins with a digit makes a number column. The file then reads back: each name
/// as its column's heading, each text of a text column cut to 255 characters, each number, and
/// nothing else.
void ReadSheet(const QString& text) {
  TheData();
  static const QTemporaryDir folder;
  const QString path = QDir{folder.path()}.filePath("fuzz.xlsx");
  QStringList lines = text.split('\n');
  const QStringList names = lines.takeFirst().split('\t');
  SheetName(names.first());
  std::map<std::pair<int, int>, SheetCell> expected;
  TExcelExport file{path};
  std::vector<int> types;
  for (int column = 0; const QString& name : names) {
    types.push_back(!name.isEmpty() && name[0].isDigit() ? kExcelFloat : kExcelText);
    file.AddColumn(name, types.back());
    if (const QString heading = ExcelColumnName(name); !heading.isEmpty()) {
      expected[{0, column}] = {heading};
    }
    ++column;
  }
  for (int row = 1; const QString& line : lines) {
    const QStringList values = line.split('\t');
    QHash<QString, QString> set;  // by the column's heading, as the file keeps them
    for (qsizetype column = 0; column < std::min(values.size(), names.size()); ++column) {
      const QString& value = values[column];
      if (types[static_cast<size_t>(column)] == kExcelText || value.trimmed().isEmpty() ||
          ParseNumber(value.trimmed())) {
        file.SetValue(names[column], value);
        set.insert(ExcelColumnName(names[column]), value);
      }
    }
    Expect(file.InsertLine(), "a line of known columns and numbers is written");
    for (int column = 0; column < static_cast<int>(names.size()); ++column) {
      const QString value = set.value(ExcelColumnName(names[column]));
      if (types[static_cast<size_t>(column)] == kExcelFloat) {
        const double number = value.trimmed().isEmpty() ? 0 : *ParseNumber(value.trimmed());
        expected[{row, column}] = {QString::asprintf("%.16G", number), true};
      } else if (!value.isEmpty()) {
        expected[{row, column}] = {LeftCharacters(value, 255)};
      }
    }
    ++row;
  }
  file.Close();
  Expect(!file.failed(), "the sheet is written");
  const auto cells = ReadSheetCells(path);
  Expect(cells.has_value(), "the sheet's file reads back");
  Expect(cells->size() == expected.size(), "the sheet holds the cells written");
  for (const auto& [place, cell] : *cells) {
    const auto wanted = expected.find(place);
    Expect(wanted != expected.end(), "a cell stands where one was written");
    // The longest texts are cut to what a cell holds.
    const bool cut = !cell.isNumber && wanted->second.text.size() > 4096 &&
                     wanted->second.text.startsWith(cell.text);
    Expect(cell == wanted->second || cut, "a cell reads back as it was written");
  }
}

constexpr Reader kReaders[] = {
    {"breaks", ReadBreaks},
    {"holidays", ReadHolidays},
    {"days_off", ReadDaysOff},
    {"key_set", ReadKeySet},
    {"rights", ReadRights},
    {"picture_list", ReadPictureList},
    {"attached_files", ReadAttachedFiles},
    {"grid_layout", ReadGridLayout},
    {"sort_order", ReadSortOrder},
    {"column_choice", ReadColumnChoice},
    {"settings_numbers", ReadSettingsNumbers},
    {"card_code", ReadCardCode},
    {"pasted", ReadPasted},
    {"sheet", ReadSheet},
};

}  // namespace

std::span<const Reader> Readers() { return kReaders; }

const Reader* FindReader(std::string_view name) {
  const auto found = std::ranges::find(kReaders, name, &Reader::name);
  return found == std::end(kReaders) ? nullptr : found;
}

QString CorpusFolder(const QString& sourceFolder, const char* reader) {
  return QDir{sourceFolder}.filePath(QString{"tests/fuzz/corpus/"} + reader);
}
