// Small shared types and routines of the data access core: the database list
// of the login dialog and the administration tool, the header of the XML
// exchange files, file helpers, and the 31-bit remapping behind voucher base
// numbers. Nothing here keeps process-wide state.
#pragma once

#include "platform/rtl/AnsiString.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/StringList.h"

#include <QString>
#include <memory>
#include <vector>

class QFile;
class TDOMDocument;
class TDOMNode;

class TOrvaDBInf : public TObject {
 public:
  TOrvaDBInf(const QString& companyName, bool startDateIsSolar, TDateTime startDate, const QString& group,
             const QString& dbName)
      : CompanyName(companyName), DBName(dbName), StartDate(startDate), StartDateIsSolar(startDateIsSolar),
        Group(group) {}

  QString CompanyName;
  QString DBName;
  TDateTime StartDate = 0;  // 0 when the server gives none
  bool StartDateIsSolar = false;
  QString Group;
};

// Owns its entries: Clear and the destructor free them.
class TOrvaDBList {
 public:
  TOrvaDBList() = default;
  TOrvaDBList(const TOrvaDBList&) = delete;
  TOrvaDBList& operator=(const TOrvaDBList&) = delete;
  virtual ~TOrvaDBList() = default;

  int Add(TOrvaDBInf* inf);  // takes ownership; returns the index
  int Count() const { return int(items_.size()); }
  TOrvaDBInf* Items(int index) const;  // EListError outside 0..Count-1
  void Clear() { items_.clear(); }
  // First entry whose database name equals `name` ignoring letter case; -1.
  int IndexOfName(const QString& name) const;

 private:
  std::vector<std::unique_ptr<TOrvaDBInf>> items_;
};

// The company name, and the start date in parentheses when there is one.
QString GetDBInfCaption(const TOrvaDBInf& inf);

// The header of an exchange file: the attributes of its root `_VQXML`.
struct TVQXMLHeader {
  int AppId = 0;
  int Ver = 0;
  AnsiString Srv;  // the application server's computer, at most 15 characters
  QString DBN;
  QString CN;
  TDateTime CrtTime = 0;
  QString Desc;
  QString Note;
};

void ClearVQXMLHeader(TVQXMLHeader& header);
// Fills the header from the element's attributes; missing ones give 0 or "".
void ReadVQXMLHeader(const TDOMNode& element, TVQXMLHeader& header);
// Reads the root start tag from the file's first 2,000 bytes alone (the
// file may be large, or open for writing elsewhere): true with the header
// filled, the document holding the root element alone; false, with the
// header cleared, for anything else. Never raises.
bool ReadVQXMLFileHeader(TDOMDocument& doc, const QString& fileName, TVQXMLHeader& header);

// Opens an existing file for reading. The access bits of `mode` (0 read,
// 1 write, 2 both) choose the access; its sharing bits (16 exclusive, 32
// deny write, 48 deny read, 64 deny none) have no counterpart here, as no
// POSIX reader is ever locked out. `recordSize` must be positive. Raises
// EInOutError when the file cannot be opened.
void ResetFileInMode(QFile& file, int recordSize, int mode);
void OpenFileDenyNone(QFile& file, int recordSize);

// Expands a name to a full path and tells whether it lies on a network
// share: a name written as "\\server\share..." or "//server/share...", or a
// path on a mounted network file system (NFS, SMB/CIFS and the like), whose
// expanded name is then the share's network name ("//server/share/...").
bool IsNetworkPath(const QString& fileName, QString& expanded);

// 1 for true, 0 for false: the enable and disable values of the three-valued
// control state (2 leaves it unchanged).
inline int BoolToTriState(bool value) { return value ? 1 : 0; }

// The fixed permutation of bit positions 0..30 behind voucher base numbers,
// and its inverse. Bit 31 is never carried over, so results are never
// negative. The table is part of every shown base number: never change it.
int EncodeBaseNumBits(int value);
int DecodeBaseNumBits(int value);
