#include "platform/db/firebird.h"

#include <QScopeGuard>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cerrno>

#include "platform/db/database_error.h"

namespace firebird {
namespace {

constexpr qsizetype kBlobSegment = 32'000;

DatabaseError::Cause CauseOf(const Status& status) {
  const auto holdsAny = [&](std::initializer_list<ISC_STATUS> codes) {
    return std::ranges::any_of(codes, [&](ISC_STATUS code) { return status.holds(code); });
  };
  using enum DatabaseError::Cause;
  if (holdsAny({isc_lock_conflict, isc_deadlock, isc_update_conflict})) return Conflict;
  if (holdsAny({isc_foreign_key})) return InUse;
  if (status.holdsSystemError(ENOSPC) || status.holdsSystemError(EDQUOT)) return DiskFull;
  if (holdsAny({isc_network_error, isc_net_read_err, isc_net_write_err, isc_lost_db_connection,
                isc_shutdown, isc_att_shutdown})) {
    return ConnectionLost;
  }
  return Other;
}

class ConnectionParameters {
 public:
  void addText(int tag, const QByteArray& text) {
    if (text.size() > 255) throw DatabaseError{"Pieslēguma parametrs ir par garu !!!"};
    bytes_.append(static_cast<char>(tag)).append(static_cast<char>(text.size())).append(text);
  }
  void addNumber(int tag, quint16 number) {
    addText(tag,
            QByteArray{}.append(static_cast<char>(number)).append(static_cast<char>(number >> 8)));
  }

  short size() const { return static_cast<short>(bytes_.size()); }
  const char* data() const { return bytes_.constData(); }

 private:
  QByteArray bytes_{1, isc_dpb_version1};
};

}  // namespace

bool Status::holds(ISC_STATUS code) const {
  return holdsItem({isc_arg_gds, isc_arg_warning}, code);
}

bool Status::holdsSystemError(int error) const { return holdsItem({isc_arg_unix}, error); }

bool Status::holdsItem(std::initializer_list<ISC_STATUS> kinds, ISC_STATUS code) const {
  for (const ISC_STATUS* item = codes_; *item != isc_arg_end;
       item += *item == isc_arg_cstring ? 3 : 2) {
    if (item[1] == code && std::ranges::find(kinds, item[0]) != kinds.end()) return true;
  }
  return false;
}

void Status::check() const {
  if (!failed()) return;
  QStringList lines;
  std::array<char, 1024> line{};
  for (const ISC_STATUS* rest = codes_; fb_interpret(line.data(), line.size(), &rest) != 0;) {
    lines << DecodeUnknown(QByteArray{line.data()});
  }
  throw DatabaseError{lines.join('\n'), CauseOf(*this)};
}

Attachment::Attachment(const QString& path, const Account& account, Encoding encoding, Mode mode)
    : encoding_(encoding) {
  ConnectionParameters parameters;
  parameters.addText(isc_dpb_utf8_filename, {});
  parameters.addText(isc_dpb_user_name, account.user.toUtf8());
  parameters.addText(isc_dpb_password, account.password.toUtf8());
  parameters.addNumber(isc_dpb_sql_dialect, kDialect);
  // Without a character set the bytes of a code-page database pass unchanged both ways.
  if (encoding == Encoding::Utf8) parameters.addText(isc_dpb_lc_ctype, "UTF8");

  Status status;
  const QByteArray name = path.toUtf8();
  if (mode == Mode::Create) {
    parameters.addNumber(isc_dpb_page_size, 16384);
    parameters.addText(isc_dpb_set_db_charset, encoding == Encoding::Utf8 ? "UTF8" : "WIN1257");
    isc_create_database(status, 0, name, &handle_, parameters.size(), parameters.data(), 0);
  } else {
    isc_attach_database(status, 0, name, &handle_, parameters.size(), parameters.data());
  }
  status.check();
}

Attachment::~Attachment() {
  if (handle_) isc_detach_database(Status{}, &handle_);
}

void Attachment::drop() {
  Status status;
  isc_drop_database(status, &handle_);
  status.check();
}

Transaction::Transaction(std::shared_ptr<Attachment> attachment, Access access)
    : attachment_(std::move(attachment)) {
  const std::array<char, 5> options{isc_tpb_version3,
                                    char(access == Access::Read ? isc_tpb_read : isc_tpb_write),
                                    isc_tpb_read_committed, isc_tpb_rec_version, isc_tpb_nowait};
  Status status;
  isc_start_transaction(status, &handle_, 1, attachment_->handle(), int{options.size()},
                        options.data());
  status.check();
}

Transaction::~Transaction() { rollBack(); }

void Transaction::commit() {
  Status status;
  isc_commit_transaction(status, &handle_);
  status.check();
}

void Transaction::rollBack() noexcept {
  if (handle_) isc_rollback_transaction(Status{}, &handle_);
}

void Transaction::executeImmediate(const QByteArray& sql) {
  Status status;
  isc_dsql_execute_immediate(status, attachment_->handle(), &handle_, 0, sql, kDialect, nullptr);
  status.check();
}

QByteArray Transaction::readBlob(ISC_QUAD id) {
  Status status;
  isc_blob_handle blob{};
  isc_open_blob2(status, attachment_->handle(), &handle_, &blob, &id, 0, nullptr);
  status.check();
  const auto close = qScopeGuard([&] { isc_close_blob(Status{}, &blob); });

  QByteArray bytes;
  std::array<char, kBlobSegment> segment;
  for (;;) {
    unsigned short size = 0;
    const ISC_STATUS result = isc_get_segment(status, &blob, &size, kBlobSegment, segment.data());
    if (result == isc_segstr_eof) return bytes;
    if (result != isc_segment) status.check();
    bytes.append(segment.data(), size);
  }
}

ISC_QUAD Transaction::writeBlob(const QByteArray& bytes) {
  Status status;
  isc_blob_handle blob{};
  ISC_QUAD id{};
  isc_create_blob2(status, attachment_->handle(), &handle_, &blob, &id, 0, nullptr);
  status.check();
  const auto cancel = qScopeGuard([&] {
    if (blob) isc_cancel_blob(Status{}, &blob);
  });

  for (qsizetype at = 0; at < bytes.size(); at += kBlobSegment) {
    const auto size = static_cast<unsigned short>(std::min(kBlobSegment, bytes.size() - at));
    isc_put_segment(status, &blob, size, bytes.constData() + at);
    status.check();
  }
  isc_close_blob(status, &blob);
  status.check();
  return id;
}

}  // namespace firebird
