#include "platform/db/statement.h"

#include <QScopeGuard>
#include <algorithm>
#include <utility>

#include "platform/db/database_error.h"
#include "platform/db/sql_text.h"

namespace firebird {
namespace {

constexpr ISC_STATUS kNoMoreRows = 100;

// An item of the server's information is a tag, a two-byte length and that many bytes.
constexpr int kItemHead = 3;
short ItemLength(const char* item) { return static_cast<short>(isc_vax_integer(item + 1, 2)); }
int ItemNumber(const char* item) { return isc_vax_integer(item + kItemHead, ItemLength(item)); }

const Value& ValueOf(const QString& name, const Params& params) {
  const auto found = std::ranges::find(params, name, &Param::name);
  if (found == params.end()) throw DatabaseError{"Nav norādīts parametrs " + name + " !!!"};
  return found->value;
}

}  // namespace

Statement::Handle::~Handle() {
  if (value) isc_dsql_free_statement(Status{}, &value, DSQL_drop);
}

Statement::Statement(Transaction& transaction, const QString& sql)
    : handle_{transaction.attachment()},
      insertsOneRow_(sql.startsWith("INSERT") && !sql.contains("SELECT", Qt::CaseInsensitive)) {
  const PositionalSql positional = ToPositional(sql);
  parameterNames_ = positional.names;
  prepare(transaction, positional.text);
  type_ = ItemNumber(info(isc_info_sql_stmt_type));

  Status status;
  if (output_.growToFit()) {
    isc_dsql_describe(status, &handle_.value, SQLDA_VERSION1, output_.descriptor());
    status.check();
  }
  fields_ = std::make_shared<const FieldList>(output_.allocate());
  do {
    isc_dsql_describe_bind(status, &handle_.value, SQLDA_VERSION1, input_.descriptor());
    status.check();
  } while (input_.growToFit());
  input_.allocate();
  if (std::cmp_not_equal(input_.size(), parameterNames_.size())) {
    throw DatabaseError{"Parametram nav vārda: " + sql};
  }
}

void Statement::prepare(Transaction& transaction, const QString& text) {
  Status status;
  isc_dsql_allocate_statement(status, handle_.attachment->handle(), &handle_.value);
  status.check();
  isc_dsql_prepare(status, transaction.handle(), &handle_.value, 0,
                   Encode(text, handle_.attachment->encoding()), kDialect, output_.descriptor());
  status.check();
  // Dialect 1 only warns, and then takes the column from the last table: a silently wrong result.
  if (status.holds(isc_dsql_ambiguous_field_name)) {
    throw DatabaseError{"Neviennozīmīgs lauka vārds (ambiguous field name): " + text};
  }
}

bool Statement::isSelect() const {
  return type_ == isc_info_sql_stmt_select || type_ == isc_info_sql_stmt_select_for_upd;
}

void Statement::execute(Transaction& transaction, const Params& params) {
  for (size_t index = 0; const QString& name : parameterNames_) {
    input_.write(index++, ValueOf(name, params), transaction);
  }
  const bool returnsRow = !isSelect() && output_.size() > 0;
  Status status;
  isc_dsql_execute2(status, transaction.handle(), &handle_.value, SQLDA_VERSION1,
                    input_.descriptor(), returnsRow ? output_.descriptor() : nullptr);
  status.check();
  cursorOpen_ = isSelect();
  returnedRowWaits_ = returnsRow;
}

bool Statement::fetch() {
  if (!cursorOpen_) return std::exchange(returnedRowWaits_, false);
  Status status;
  const ISC_STATUS result =
      isc_dsql_fetch(status, &handle_.value, SQLDA_VERSION1, output_.descriptor());
  if (result == 0) return true;
  const auto close = qScopeGuard([this] { closeCursor(); });
  if (result != kNoMoreRows) status.check();
  return false;
}

void Statement::closeCursor() noexcept {
  if (std::exchange(cursorOpen_, false)) {
    isc_dsql_free_statement(Status{}, &handle_.value, DSQL_close);
  }
}

int Statement::changedRows() {
  if (insertsOneRow_) return 1;  // spares a round trip for each row of a bulk insert
  const QByteArray answer = info(isc_info_sql_records);
  if (answer[0] != isc_info_sql_records) return 0;
  int count = 0;
  for (const char* item = answer.constData() + kItemHead; *item != isc_info_end;
       item += kItemHead + ItemLength(item)) {
    if (*item != isc_info_req_select_count) count += ItemNumber(item);
  }
  return count;
}

QByteArray Statement::info(char item) {
  QByteArray answer(64, isc_info_end);
  Status status;
  isc_dsql_sql_info(status, &handle_.value, 1, &item, static_cast<short>(answer.size()),
                    answer.data());
  status.check();
  return answer;
}

}  // namespace firebird
