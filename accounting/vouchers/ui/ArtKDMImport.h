// The import of a voucher that the older DOS accounting system (KDM)
// exported: a file of 162-byte records (.EAR), record 0 the header whose
// description is the voucher's, each further one a line with the old
// numeric account and cost-centre codes. The user's conversion patterns
// turn the old codes into codes of this chart; each record becomes an
// `_FTrans` of an exchange document, and from there the import is the
// exchange file's (server completion, error dialog, append loop).
//
//   TArtKDMEARImporter(editor).Execute();   // mi_ImportKDMEArt
//
// A record's description length byte may claim more than the record holds:
// at most 140 bytes are read, never past the record. A file whose size is
// not a whole number of records is refused before any line is appended.
#pragma once

#include "accounting/vouchers/ui/ArtEAR.h"
#include "client/AccHU.h"
#include "platform/ui/Forms.h"

#include <QByteArray>
#include <QStringList>
#include <functional>

class TBitBtn;
class TCheckBox;
class TLabel;
class TMemo;

inline constexpr int EARDescMax = 140;
inline constexpr char SKDMWaitCaption[] = "لطفا صبر كنيد";
inline constexpr char SKDMReading[] = "سيستم در حال پردازش اوليه دادهها است (تعداد: %d)";
inline constexpr char SKDMOpenTitle[] = "KDM انتخاب يك سند وارده";
inline constexpr char SKDMFilter[] = "KDM Exported Articles (*.EAR)";
inline constexpr char SKDMLineCount[] = "تعداد سطر: %d";
inline constexpr char SKDMArtDesc[] = "شرح سند: %s";
inline constexpr char SKDMConfirmCaption[] = "فراخواني سند وارده KDM";
// A file that is not a whole number of records; %1 the file name.
inline constexpr char SKDMBadSize[] = "فايل %1 يك سند وارده KDM نيست (اندازه فايل مضربي از 162 بايت نيست).";

// One record of an .EAR file.
struct TEARRecord {
  int64_t AccCode = 0;
  int32_t CCCode = 0;
  int64_t Amount = 0;  // hundredths
  quint8 Side = 0;     // 3 credit, else debit
  QByteArray Desc;     // as stored, at most 140 bytes
  bool IsCredit() const { return Side == 3; }
};

// Reads one record of 162 bytes.
TEARRecord ReadEARRecord(const char* record);
// The stored description as text: reversed, converted from the DOS code
// page right to left, normalised.
QString EARDescText(const QByteArray& stored);
// True for an .EAR file (size above 161 and a multiple of 162): its line
// count and the header's description (ReadEARFileHeader's record).
bool ReadEARHeader(const QString& fileName, int& lineCount, QString& headerDesc);

// Reads the file's records in order: `header` takes record 0 and the line
// count, `line` each further record and its number from 1. Raises with the
// file system's error, or for a size that is not a whole number of records
// before any record is handed on.
void ReadEARFile(const QString& fileName, const std::function<void(const TEARRecord&, int lineCount)>& header,
                 const std::function<void(const TEARRecord&, int lineNo)>& line);
// The file's last-modified date as a solar date; empty when not available.
QString EARFileDate(const QString& fileName);

// The patterns last used in this program run (empty at start).
QString& KDMAccPatternsText();
QString& KDMCCPatternsText();

class TArtKDMEARImporter : public TArtBaseImporter {
 public:
  explicit TArtKDMEARImporter(TUpdateArtFrame* frame);
  void Execute();
  // The exchange document from the file, then the exchange import.
  void Import();
  void ReadRecords();
  void RecordToXML(const TEARRecord& record, const TDOMNode& e);
  virtual bool AccCodeExists(const QString& code);
  virtual bool DetCodeExists(const QString& code);

  QString FileName;
  QStringList AccPatterns, CCPatterns;

 private:
  QString mapCode(const QStringList& patterns, int64_t code, bool account);
};

class TConfirmImportKDMEArtDlg : public TForm {
  VIVUR_CLASS(TConfirmImportKDMEArtDlg)
 public:
  explicit TConfirmImportKDMEArtDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;
  TLabel *lbl_FileName = nullptr, *lbl_FileDate = nullptr, *lbl_TransCount = nullptr;
  TMemo *lbl_ArtDesc = nullptr, *mem_AccCodePatterns = nullptr, *mem_CCCodePatterns = nullptr;
  TCheckBox *cb_Reverse = nullptr, *cb_CopyArtDesc = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;
};

// True on OK: the flags, the two pattern texts (which become the ones
// proposed next) and the header's description.
bool ConfirmImportKDMEArt(const QString& fileName, bool& reverse, bool& copyArtDesc, QString& accPatterns,
                          QString& ccPatterns, QString& headerDesc);
// The file dialog with its side panel; true when a file was chosen.
bool ExecOpenEARDlg(QString& fileName, bool& reverse);
