/*
 * Holds the e-mail list in a client dataset and carries its rows to the mail sender and to the
 * list file. Rows enter through AddEmailRow or LoadEmailListFile; SendEmailRow then records each
 * outcome in the row itself, and the deleting and saving functions go by that status. The fields
 * in kProgramFields are read-only outside TOwnWrites, so code here that changes them needs such a
 * guard in scope. Loading checks the whole file before the dataset is touched.
 */
#include "office/mail/ui/EmailListData.h"

#include "office/mail/MailRequest.h"
#include "office/mail/ui/MailSender.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataPacket.h"
#include "platform/rtl/SysUtils.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>

namespace {

QString name(const char* n) { return QString::fromLatin1(n); }
TField* field(TClientDataSet& ds, const char* n) { return ds.FieldByName(name(n)); }

const char* const kProgramFields[] = {el_Pdf, el_PdfSize, el_Status, el_Sending, el_ErrorMsg};

// The program writes its own fields with the read-only marks lifted.
class TOwnWrites {
 public:
  // Guards must not be nested on one dataset: the inner destructor marks the fields read-only
  // again while the outer one still needs to write.
  explicit TOwnWrites(TClientDataSet& ds) : ds_(ds) {
    for (const char* n : kProgramFields)
      if (TField* f = field(ds_, n))
        f->ReadOnly = false;
  }
  ~TOwnWrites() {
    for (const char* n : kProgramFields)
      if (TField* f = field(ds_, n))
        f->ReadOnly = true;
  }

 private:
  TClientDataSet& ds_;
};

// Marked noreturn so that callers can go on after the check without a return of their own. The
// message names the file without its folder.
[[noreturn]] void invalid(const QString& path) {
  throw Exception(FormatV(QString::fromUtf8(SEmailListFileInvalid), QFileInfo(path).fileName()));
}

// The packet of a list file, or a refusal.
QByteArray readPacket(const QString& path) {
  // The header takes 53 bytes: 9 of magic text, 4 of version, 8 of length and 32 of digest. A
  // packet of 1000 bytes thus makes a file of 1053. The order must match writeFile.
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly))
    throw Exception(FormatV(QString::fromUtf8(SEmailListFileUnreadable), QFileInfo(path).fileName()));
  // Tested before any content is read, so a huge file is never loaded into memory; exactly 1 GiB
  // still passes.
  if (f.size() > MaxEmailListFileSize)
    invalid(path);
  QDataStream in(&f);
  // Reader and writer fix the same stream version, so the header's encoding does not depend on the
  // Qt the program is built with.
  in.setVersion(QDataStream::Qt_6_0);
  QByteArray magic(int(sizeof(EmailListFileMagic) - 1), '\0');
  if (in.readRawData(magic.data(), int(magic.size())) != magic.size() || magic != EmailListFileMagic)
    invalid(path);
  quint32 version = 0;
  quint64 length = 0;
  QByteArray digest(32, '\0');
  in >> version >> length;
  if (in.status() != QDataStream::Ok || version != quint32(EmailListFileVersion) ||
      in.readRawData(digest.data(), 32) != 32)
    invalid(path);
  // The length must be what is left: a file cut short or grown is damaged.
  if (length != quint64(f.size() - f.pos()))
    invalid(path);
  // A short read is refused here too, and the digest catches bytes changed without changing the
  // length.
  const QByteArray packet = f.read(qint64(length));
  if (quint64(packet.size()) != length || QCryptographicHash::hash(packet, QCryptographicHash::Sha256) != digest)
    invalid(path);
  return packet;
}

// The packet holds the list's fields, and sane statuses.
void checkPacket(const QByteArray& packet, const QString& path) {
  // The digest shows only that the bytes are those written; this shows that they decode to the
  // list's layout. Columns are compared by position, name (ignoring case) and type, but not by
  // size.
  TPacketTable table;
  try {
    table = TPacketTable::Decode(packet);
  } catch (const Exception&) {
    invalid(path);
  }
  const std::vector<TFieldDef> want = EmailListFieldDefs();
  const std::vector<TPacketColumn>& cols = table.Columns();
  if (cols.size() != want.size())
    invalid(path);
  // Set whenever the loop ends without a refusal, since el_Status is one of the wanted fields;
  // with the present definitions it becomes 7.
  int statusCol = -1;
  for (size_t i = 0; i < want.size(); ++i) {
    if (cols[i].Name.compare(want[i].Name, Qt::CaseInsensitive) != 0 || cols[i].DataType != want[i].DataType)
      invalid(path);
    if (want[i].Name == QLatin1String(el_Status))
      statusCol = int(i);
  }
  for (int r = 0; r < table.RowCount(); ++r) {
    // Only 1, 2 and 3 pass; 0 or 4 refuses the whole file, not just the row.
    const int status = table.Value(r, statusCol).toInt();
    if (status < esNew || status > esError)
      invalid(path);
  }
}

void writeFile(const QByteArray& packet, const QString& path) {
  // QSaveFile writes to a temporary file, and commit puts it in place of the target. A throw
  // before that discards the temporary file and leaves the old list file intact.
  QSaveFile f(path);
  if (!f.open(QIODevice::WriteOnly))
    throw Exception(FormatV(QString::fromUtf8(SEmailListFileUnwritable), QFileInfo(path).fileName()));
  QDataStream out(&f);
  out.setVersion(QDataStream::Qt_6_0);
  out.writeRawData(EmailListFileMagic, int(sizeof(EmailListFileMagic) - 1));
  out << quint32(EmailListFileVersion) << quint64(packet.size());
  const QByteArray digest = QCryptographicHash::hash(packet, QCryptographicHash::Sha256);
  out.writeRawData(digest.constData(), int(digest.size()));
  out.writeRawData(packet.constData(), int(packet.size()));
  if (out.status() != QDataStream::Ok || !f.commit())
    throw Exception(FormatV(QString::fromUtf8(SEmailListFileUnwritable), QFileInfo(path).fileName()));
}

}  // namespace

// The order is part of the file format, because checkPacket compares by position. A field added,
// removed, moved or retyped here makes list files saved earlier unreadable.
std::vector<TFieldDef> EmailListFieldDefs() {
  auto def = [](const char* n, TFieldType type, int size = 0) {
    TFieldDef d;
    d.Name = name(n);
    d.DataType = type;
    d.Size = size;
    return d;
  };
  return {def(el_Id, TFieldType::ftWideString, 255),       def(el_To, TFieldType::ftWideString, 255),
          def(el_Subject, TFieldType::ftWideString, 255),  def(el_BodyText, TFieldType::ftWideMemo),
          def(el_FileName, TFieldType::ftWideString, 255), def(el_Pdf, TFieldType::ftBlob),
          def(el_PdfSize, TFieldType::ftWideString, 255),  def(el_Status, TFieldType::ftInteger),
          def(el_ErrorMsg, TFieldType::ftWideString, 255), def(el_Sending, TFieldType::ftBoolean)};
}

void CreateEmailListDataSet(TClientDataSet& ds) {
  ds.Close();
  ds.FieldDefs().Assign(EmailListFieldDefs());
  ds.CreateDataSet();
  PrepareEmailListDataSet(ds);
}

void PrepareEmailListDataSet(TClientDataSet& ds) {
  ds.SetLogChanges(false);
  for (const char* n : kProgramFields)
    if (TField* f = field(ds, n))
      f->ReadOnly = true;
}

// Picks the first unit whose limit lies above the size. 500 gives "500 B", 1536 is divided by 1024
// and gives "1.5 KB", and 2048 gives "2.0", which is cut to "2 KB". Rounding comes after the
// choice, so 1048575 shows as "1024 KB", not "1 MB". The last unit takes whatever is left.
QString FormatFileSize(qint64 bytes) {
  if (bytes <= 0)
    return QString();
  struct Unit {
    qint64 below;
    double divisor;
    const char* text;
  };
  static constexpr Unit units[] = {{1024, 1, " B"},
                                   {1048576, 1024, " KB"},
                                   {1073741824, 1048576, " MB"},
                                   {std::numeric_limits<qint64>::max(), 1073741824, " GB"}};
  for (const Unit& u : units)
    if (bytes < u.below || u.below == std::numeric_limits<qint64>::max()) {
      QLocale locale;
      locale.setNumberOptions(QLocale::OmitGroupSeparator);
      QString number = locale.toString(double(bytes) / u.divisor, 'f', 1);
      // "0.#": no decimal when it is zero.
      const QString zero = locale.decimalPoint() + locale.zeroDigit();
      if (number.endsWith(zero))
        number.chop(zero.size());
      // The left-to-right mark keeps number and unit in this order inside right-to-left text.
      return QChar(0x200E) + number + QLatin1String(u.text);
    }
  return QString();
}

void AddEmailRow(TClientDataSet& ds, const QString& subject, const QString& body, const QString& fileName,
                 const QString& id, const QString& to, const QByteArray& pdf) {
  // Declared outside the try block, so the fields stay writable until the row is posted or
  // cancelled.
  TOwnWrites own(ds);
  ds.Append();
  try {
    field(ds, el_Subject)->SetAsString(subject);
    field(ds, el_BodyText)->SetAsString(body);
    field(ds, el_FileName)->SetAsString(fileName);
    field(ds, el_Id)->SetAsString(id);
    field(ds, el_To)->SetAsString(to);
    field(ds, el_Status)->SetAsInteger(esNew);
    field(ds, el_Sending)->SetAsBoolean(false);
    field(ds, el_Pdf)->SetAsBytes(pdf);
    field(ds, el_PdfSize)->SetAsString(FormatFileSize(pdf.size()));
    ds.Post();
  } catch (...) {
    ds.Cancel();
    throw;
  }
}

// True means the row was handled, not that the mail went out: missing fields and a failed send
// also return true, and the caller reads el_Status for the outcome.
bool SendEmailRow(TClientDataSet& ds, TMailSender& sender, bool resend, const std::function<void()>& sendingShown) {
  if (!resend && field(ds, el_Status)->AsInteger() == esSent)
    return false;
  TOwnWrites own(ds);
  ds.Edit();
  try {
    const QString to = field(ds, el_To)->AsString(), subject = field(ds, el_Subject)->AsString(),
                  fileName = field(ds, el_FileName)->AsString();
    // An incomplete row gets its error without reaching the sender, and its sending mark is never
    // set.
    const QString missing = MissingMailFields(to, subject, fileName);
    if (!missing.isEmpty()) {
      field(ds, el_Status)->SetAsInteger(esError);
      field(ds, el_ErrorMsg)->SetAsString(missing);
      ds.Post();
      return true;
    }
    field(ds, el_Sending)->SetAsBoolean(true);
    // The row is still being edited during this call, so the callback may repaint but must not
    // post, cancel or move the dataset; the writes below belong to this row.
    if (sendingShown)
      sendingShown();
    try {
      // The sender is reused from row to row, so each row must attach its own PDF before Send.
      sender.Attach(fileName, field(ds, el_Pdf)->AsBytes());
      sender.Send(to, subject, field(ds, el_BodyText)->AsString());
      // Reached only when Send has not raised. The error text is emptied because an earlier failed
      // try may have left one.
      field(ds, el_Status)->SetAsInteger(esSent);
      field(ds, el_ErrorMsg)->SetAsString(QString());
    } catch (const EAbort&) {
      throw;
    } catch (const Exception& e) {
      // A sent row whose resend fails also goes from 2 to 3, and so is no longer removed with the
      // sent rows.
      field(ds, el_Status)->SetAsInteger(esError);
      // The field keeps 255 characters; the server's reply may be longer.
      field(ds, el_ErrorMsg)->SetAsString(e.message().left(255));
    }
    // Cleared after success and failure alike, so the posted row does not keep the mark.
    field(ds, el_Sending)->SetAsBoolean(false);
    ds.Post();
  } catch (...) {
    ds.Cancel();
    throw;
  }
  return true;
}

bool HasSentEmailRows(TClientDataSet& ds) {
  // The search moves the dataset's cursor; the bookmark brings it back to the row the caller was
  // on.
  const TBookmark mark = ds.GetBookmark();
  bool found = false;
  for (ds.First(); !ds.Eof() && !found; ds.Next())
    found = field(ds, el_Status)->AsInteger() == esSent;
  ds.GotoBookmark(mark);
  return found;
}

void DeleteSentEmailRows(TClientDataSet& ds) {
  ds.DisableControls();
  try {
    ds.First();
    while (!ds.Eof()) {
      // Deleting brings the following row under the cursor, so Next is called only for a kept row;
      // calling it after a delete would skip one. Statuses 2, 2, 1 take two deletes and one Next.
      if (field(ds, el_Status)->AsInteger() == esSent)
        ds.Delete();
      else
        ds.Next();
    }
    ds.First();
  } catch (...) {
    ds.EnableControls();
    throw;
  }
  ds.EnableControls();
}

void SaveEmailListFile(TClientDataSet& ds, const QString& path, bool withSent) {
  // A row still being edited is posted first, so that the packet holds its latest values.
  if (ds.State() == TDataSetState::dsEdit || ds.State() == TDataSetState::dsInsert)
    ds.Post();
  QByteArray packet = ds.Data();
  if (!withSent) {
    // A copy without them: the screen keeps its rows.
    TClientDataSet copy;
    copy.SetData(packet);
    // Turns the change log off before the deletion; with it on, the packet would still carry the
    // deleted rows as logged changes.
    PrepareEmailListDataSet(copy);
    DeleteSentEmailRows(copy);
    packet = copy.Data();
  }
  writeFile(packet, path);
}

void LoadEmailListFile(TClientDataSet& ds, const QString& path) {
  const QByteArray packet = readPacket(path);
  checkPacket(packet, path);
  ds.SetData(packet);
  PrepareEmailListDataSet(ds);
  ds.First();
}
