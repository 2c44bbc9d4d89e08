// The rows of the e-mail list and what is done with them apart from the
// screen: the list's fields, adding a row with its PDF, sending one row
// through the mail sender with its status and error text, deleting the
// sent rows, the PDF's size text, and the list file.
//
// The list file (*.oel) is this system's own: a header (the magic text
// "VivUR-OEL", a format version, the packet's length and its SHA-256) and
// the list dataset's data packet, rows and PDFs without a change log. A
// file of another kind, of another version, cut short, altered or holding
// other fields is refused with SEmailListFileInvalid and the list stays as
// it was.
//
//   TClientDataSet ds;
//   CreateEmailListDataSet(ds);
//   AddEmailRow(ds, subject, body, "Invoice", "ID-5", "a@example.com", pdf);
//   auto sender = CreateMailSender(*app);
//   ds.First();
//   SendEmailRow(ds, *sender, false);      // status 2, or 3 with the error
//   SaveEmailListFile(ds, path, false);     // without the sent rows
#pragma once

#include "platform/data/Field.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <vector>

class TClientDataSet;
class TMailSender;

inline constexpr char el_Order[] = "el_Order";
inline constexpr char el_Id[] = "el_Id";
inline constexpr char el_To[] = "el_To";
inline constexpr char el_Subject[] = "el_Subject";
inline constexpr char el_BodyText[] = "el_BodyText";
inline constexpr char el_FileName[] = "el_FileName";
inline constexpr char el_Pdf[] = "el_Pdf";
inline constexpr char el_PdfSize[] = "el_PdfSize";
inline constexpr char el_Status[] = "el_Status";
inline constexpr char el_ErrorMsg[] = "el_ErrorMsg";
inline constexpr char el_Sending[] = "el_Sending";

// el_Status.
enum TEmailStatus : int { esNew = 1, esSent = 2, esError = 3 };

// The stored fields of a row (el_Order is the row number the screen shows).
std::vector<TFieldDef> EmailListFieldDefs();
// Opens the dataset empty with the list's fields, prepared as below.
void CreateEmailListDataSet(TClientDataSet& ds);
// After every opening: no change log (the rows are the data), and the
// fields only the program writes (PDF, size, status, sending mark, error
// text) read-only.
void PrepareEmailListDataSet(TClientDataSet& ds);

// "" for 0 bytes, else a left-to-right mark, the number with at most one
// decimal (the locale's separator) and B, KB, MB or GB.
QString FormatFileSize(qint64 bytes);

// Appends and posts a new row (status 1); a failure cancels it and raises.
void AddEmailRow(TClientDataSet& ds, const QString& subject, const QString& body, const QString& fileName,
                 const QString& id, const QString& to, const QByteArray& pdf);

// Sends the current row. A sent row is left alone unless resend; a row
// without address, subject or file name gets status 3 and the names of the
// missing ones; a failed send gets status 3 and the error's text, a
// successful one status 2 and no error text. The sending mark is on while
// the row is sent (sendingShown is called then, for the screen to repaint).
// False when the row was left alone.
bool SendEmailRow(TClientDataSet& ds, TMailSender& sender, bool resend, const std::function<void()>& sendingShown = {});

// Deletes every row with status 2; the list returns to its first row.
void DeleteSentEmailRows(TClientDataSet& ds);
bool HasSentEmailRows(TClientDataSet& ds);

// Writes the list (without its sent rows unless withSent) to the file,
// replacing it only once the whole file is written.
void SaveEmailListFile(TClientDataSet& ds, const QString& path, bool withSent);
// Replaces the rows with the file's; a refused file leaves them as they were.
void LoadEmailListFile(TClientDataSet& ds, const QString& path);

inline constexpr char EmailListFileMagic[] = "VivUR-OEL";
inline constexpr int EmailListFileVersion = 1;
// A list file larger than this is not read.
inline constexpr qint64 MaxEmailListFileSize = qint64(1) << 30;

inline constexpr char SEmailListFileInvalid[] = "فايل «%s» فهرست Email معتبري نيست يا آسيب ديده است.";
inline constexpr char SEmailListFileUnreadable[] = "فايل «%s» قابل خواندن نيست.";
inline constexpr char SEmailListFileUnwritable[] = "فايل «%s» قابل ذخيره نيست.";
