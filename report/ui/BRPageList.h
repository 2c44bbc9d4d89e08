// The page store of a report run and the saved-report (BRP) file: a
// 128-byte header, then one record per page: page number, offset of the
// next record, the page, offset of this record. The last four bytes of the
// file lead to the last page; a record's trailing offset leads back. The
// whole chain is followed and checked once when a file is opened, and the
// record positions are kept.
//
// Header (little-endian): 0 int16 3; 2 int16 350; 4 "VPIC" (our page
// picture payload); 8 int32 page count; 12 int32 payload version;
// 16 double creation time (days since 30 Dec 1899); 25 compression flag
// (1: each page is an int32 byte count and the splay-coded bytes).
// Files of another payload (the metafiles of other programs) are refused.
//
// A saved report is outside input: every offset, link, page number and
// length is checked before it is used, and a file that fails raises
// EBRError "فايل گزارش ذخيره شده معتبر نيست: <file name>".
#pragma once

#include "report/ui/BRStream.h"

#include <QString>
#include <memory>
#include <mutex>
#include <vector>

class TPagePicture;

class TBRPageList {
 public:
  static constexpr qint64 HeaderSize = 128;
  static constexpr qint64 RecordOverhead = 12;

  TBRPageList();
  ~TBRPageList();

  // Takes the stream (null to detach); forgets the pages.
  void SetStream(std::unique_ptr<TBRStream> stream);
  std::unique_ptr<TBRStream> TakeStream();
  TBRStream* Stream() const { return stream_.get(); }

  int PageCount() const;
  bool Compression() const { return compression_; }
  void SetCompression(bool on) { compression_ = on; }

  void ClearPages();
  // Opens a saved report and checks its header and record chain; raises
  // EFOpenError for a file that cannot be opened and EBRError for one that
  // is damaged or foreign. The list is unchanged on failure.
  void OpenFile(const QString& fileName);
  // Copies the whole store to the file, written beside it and renamed over
  // it once complete: a failed save leaves the old file as it was.
  void SaveFile(const QString& fileName);
  void WriteHeader();
  // Appends a page; the header is written with the first page.
  void AppendPage(const TPagePicture& page, bool endsSubject);
  // Page n (1-based), or null when there is no such page. Raises EBRError
  // when the stored page is damaged.
  std::unique_ptr<TPagePicture> FetchPage(int n);
  bool PageSubjectMark(int n) const;
  // The record of page n; raises EBRError when it does not hold page n.
  qint64 LocatePage(int n);

 private:
  [[noreturn]] void Damaged() const;
  qint32 ReadInt(qint64 at);
  void CheckChain(qint64 fileSize, int count);

  mutable std::recursive_mutex lock_;
  std::unique_ptr<TBRStream> stream_;
  int count_ = 0;
  bool compression_ = false;
  std::vector<bool> marks_;
  // Where each page's record starts, learned by following the record links
  // once (when a saved report is opened and checked, or as pages are
  // added), so that reaching a page costs no walk through the file.
  std::vector<qint64> records_;
};
