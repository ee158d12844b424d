#include "common/ui/stored_days.h"

#include "platform/seat/settings.h"
#include "platform/ui/date_edit.h"

void LoadDay(const Settings& stored, DateEdit* picker, Moment otherwise) {
  picker->setDay(stored.moment(picker->objectName()).value_or(otherwise));
}

void SaveDays(Settings& stored, std::initializer_list<const DateEdit*> pickers) {
  for (const DateEdit* picker : pickers) {
    if (const auto day = picker->day()) {
      stored.setMoment(picker->objectName(), *day);
    } else {
      stored.remove(picker->objectName());
    }
  }
}
