// One command of the program, run on an embedded database by a process of its own, which stops
// in the middle of the command's writes and waits there to be killed:
//
//     stopped: INSERT INTO O_ZQ_DARBI ...
//
// usage: test_killed_command DATABASE COMMAND WRITE [inside]
//   COMMAND is "plan" (the recalculation of the work plan), "copy" (a copy of the product with
//   the most works) or "goods" (new goods saved as a copy of goods 301). WRITE is the write
//   statement of the command's unit of work before which it stops; with "inside" it only says
//   "writing: ..." there and runs the statement, which the database may hold in a trigger. A
//   command that ends before says "finished".

#include <QFile>
#include <iostream>
#include <thread>

#include "common/main_form_dati.h"
#include "common/rights.h"
#include "goods/goods_record.h"
#include "planning/work_plan.h"
#include "platform/db/connection.h"
#include "platform/seat/clock.h"
#include "platform/ui/application.h"
#include "platform/ui/messages.h"
#include "products/product_copy.h"
#include "support/test_day.h"

namespace {

bool IsWrite(const QString& sql) {
  const QString statement = sql.trimmed().toUpper();
  return !statement.startsWith("SELECT") || statement.endsWith("WITH LOCK");
}

void Run(const QString& database, const QString& command, int stopBefore, bool inside) {
  TMainFormDati data;
  data.open(database);
  data.UserName = kAdministrator;
  LoadUserRights(kAdministrator);
  SetClock(kTestMorning);
  PromptAnswerer = [](const Prompt& prompt) -> std::optional<QString> {
    std::cout << "shown: " << prompt.text.toStdString() << std::endl;
    return std::nullopt;
  };

  int writes = 0;
  Connection::observer = [&](const QString& sql) {
    if (!data.PRECES_DB.inUnitOfWork() || !IsWrite(sql) || ++writes != stopBefore) return;
    std::cout << (inside ? "writing: " : "stopped: ") << sql.simplified().left(80).toStdString()
              << std::endl;
    while (!inside) std::this_thread::sleep_for(std::chrono::hours{1});
  };
  if (command == "plan") {
    RecalculateWorkPlan();
  } else if (command == "copy") {
    // The product with the most works.
    CopyProduct(data.PRECES_DB
                    .value("SELECT FIRST 1 ISZQPRODUKTS FROM O_ZQ_DARBI GROUP BY ISZQPRODUKTS "
                           "ORDER BY COUNT(*) DESC, ISZQPRODUKTS")
                    .toInt());
  } else if (command == "goods") {
    Dataset goods{data.PRECES_DB, "N_KLPREC"};
    StartCopyOfGoods(goods, 301);
    goods.set("GNOS", "Brusa C24 45x195 kopija");
    SaveGoodsRecord(goods, {.edit = true, .add = true});
  } else {
    throw std::invalid_argument{"test_killed_command: no such command"};
  }
  std::cout << "finished after " << writes << " writes" << std::endl;
}

}  // namespace

int main(int argc, char** argv) {
  const Application application{argc, argv};
  const QStringList words = QApplication::arguments();
  try {
    if (words.size() < 4) throw std::invalid_argument{"usage: DATABASE COMMAND WRITE [inside]"};
    Run(words[1], words[2], words[3].toInt(), words.value(4) == "inside");
  } catch (const std::exception& error) {
    std::cout << "fault: " << error.what() << std::endl;
    return 2;
  }
  return 0;
}
