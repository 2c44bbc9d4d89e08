// A multi-line text in which expressions written in braces ("Total: {SUM(x)}")
// are replaced by their values at each print. The merger cuts the
// placeholders out once per run and puts the values back, last first, so
// that the positions it recorded stay right.
#pragma once

#include "report/BREvaluator.h"
#include "report/ui/BRCustomLabel.h"

#include <memory>
#include <vector>

class TStrings;
class TBRExprMemo;

// An expression of a memo and where its value goes (1-based position).
class TMemoEvaluator : public TBREvaluator {
 public:
  int LineIndex = 0;
  int Position = 1;
};

struct TBRPlaceholder {
  int LineIndex;
  int Position;  // 1-based, in the line after the earlier cuts
  QString Expression;
};
// Cuts every "{expression}" out of the lines. A "{" without a later "}",
// or braces with nothing between them, stay in the text as they are.
QStringList BRStripPlaceholders(const QStringList& lines, std::vector<TBRPlaceholder>& placeholders);
// Puts the values back into the stripped lines, last placeholder first.
QStringList BRMergePlaceholders(const QStringList& stripped, const std::vector<TBRPlaceholder>& placeholders,
                                const QStringList& values);

class TBRMerger {
 public:
  explicit TBRMerger(TBRExprMemo* memo) : memo_(memo) {}
  QStringList Template;
  TBRDataSetList* DataSets = nullptr;
  void Prepare();
  void Merge();
  bool HasAggregates() const;
  void Accumulate();
  const QStringList& Merged() const { return merged_; }
  bool MergedValid() const { return mergedValid_; }
  bool Prepared() const { return prepared_; }

 private:
  TBRExprMemo* memo_;
  QStringList stripped_;
  QStringList merged_;
  std::vector<TBRPlaceholder> placeholders_;
  std::vector<std::unique_ptr<TMemoEvaluator>> evaluators_;
  bool mergedValid_ = false;
  bool prepared_ = false;
};

class TBRExprMemo : public TBRCustomLabel {
  VIVUR_CLASS(TBRExprMemo)
 public:
  explicit TBRExprMemo(TComponent* owner);
  ~TBRExprMemo() override;
  TStrings* MemoLines() const { return memoLines_.get(); }
  bool RemoveBlankLines = false;
  TBRMerger* Merger() const { return merger_.get(); }

  bool UsesCaptionText() const override { return false; }
  void FormatLines() override;
  // The text of the placeholder `index` (in text order) for its value.
  virtual QString FormatResult(int index, const TBREvResult& v) const;
  void Prepare() override;
  void Print(int offsetX, int offsetY) override;
  void Unprepare() override;
  void BRNotification(TObject* sender, int operation) override;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  std::unique_ptr<TStrings> memoLines_;
  std::unique_ptr<TBRMerger> merger_;
};
