// Iran System bytes to and from Unicode. DOS files keep Persian in visual
// order (a right-to-left word stored last letter first) with every letter in
// the contextual form it shows; on the way in the runs are put back into
// logical order, on the way out they are reordered and each letter shaped.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

// Base direction of a line.
enum class TTextBase { LeftToRight, RightToLeft };

// How "/" is read between digits: as a number separator (dates such as
// 1402/05/12 stay one number) or as a common separator like "," and ".".
// dBase files use the second; the setting belongs to one converter.
enum class TSlashClass { NumberSeparator, CommonSeparator };

struct TUInterval {
  int Start;
  int Length;
};

// Intervals in order of recording; one that starts where the last one ends
// extends it.
class TUIntervalList {
 public:
  void Add(int start, int length);
  void Clear() { items_.clear(); }
  int Count() const { return int(items_.size()); }
  const TUInterval& operator[](int i) const { return items_[size_t(i)]; }

 private:
  std::vector<TUInterval> items_;
};

class TUnicodeCnv {
 public:
  QString ToUnicode(TTextBase base, const QByteArray& iranSystem);
  QByteArray FromUnicode(TTextBase base, const QString& text);

  TSlashClass SlashClass() const { return slashClass_; }
  void SetSlashClass(TSlashClass c) { slashClass_ = c; }

 private:
  enum class TWay { ToUnicode, FromUnicode };

  int RawClass(int pos) const;
  int ClassAt(int pos) const;
  int NextStrong(int pos) const;
  void Reorder(TTextBase base, TWay way);
  void MarkRightToLeftRuns();
  void Shape();

  QByteArray text_;  // working text
  TWay way_ = TWay::ToUnicode;
  int base_ = 2;
  int lastStrong_ = 1;
  TUIntervalList listA_;
  TUIntervalList listB_;
  TSlashClass slashClass_ = TSlashClass::NumberSeparator;
};
