/*
 * Prints a multi-line template with the values of its braced expressions filled in. Prepare hands
 * a copy of the template to a merger, which cuts the placeholders out and compiles one evaluator
 * for each; every Print that is not an empty one then evaluates them, merges the values into the
 * stripped lines and gives the result to the label's print through Lines. Record notifications
 * feed the evaluators that hold aggregates. The merger lives from Prepare to Unprepare, and
 * outside that span Lines shows the template.
 */
#include "report/ui/BRExprMemo.h"

#include "platform/rtl/SysUtils.h"
#include "platform/ui/Strings.h"
#include "report/ui/BandReport.h"

QStringList BRStripPlaceholders(const QStringList& lines, std::vector<TBRPlaceholder>& placeholders) {
  QStringList out;
  for (int i = 0; i < lines.size(); ++i) {
    QString line = lines.at(i);
    qsizetype from = 0;
    for (;;) {
      // The search for "}" starts after the first "{" at or past from, so a stray "}" earlier in
      // the line is skipped.
      const qsizetype close = line.indexOf(QLatin1Char('}'), line.indexOf(QLatin1Char('{'), from) + 1);
      if (line.indexOf(QLatin1Char('{'), from) < 0 || close < 0) break;
      // The nearest "{" before the "}" opens it: "a{b {x}" reads x.
      const qsizetype open = line.lastIndexOf(QLatin1Char('{'), close);
      if (close == open + 1) {
        // Stepping past "{}" leaves it in the text; without the step the loop would find the same
        // pair for ever.
        from = close + 1;
        continue;
      }
      // "Total: {SUM(x)} of {y}" records SUM(x) at position 8 and leaves "Total:  of {y}"; y is
      // then recorded at 12, counted in the shortened line.
      placeholders.push_back({i, int(open) + 1, line.mid(open + 1, close - open - 1)});
      line.remove(open, close - open + 1);
      // The rest of the line has moved up to the cut, so the scan resumes there; in "{a}{b}" both
      // placeholders get position 1.
      from = open;
    }
    out << line;
  }
  return out;
}

QStringList BRMergePlaceholders(const QStringList& stripped, const std::vector<TBRPlaceholder>& placeholders,
                                const QStringList& values) {
  QStringList out = stripped;
  // Going backwards, an insertion never shifts a position still to be used. For "{a}{b}" with
  // values 1 and 2, the 2 goes in first and the 1 before it, giving "12"; forwards would give
  // "21".
  for (size_t k = placeholders.size(); k-- > 0;) {
    const TBRPlaceholder& p = placeholders[k];
    // A missing value inserts an empty string, as QStringList::value does for an index out of
    // range.
    out[p.LineIndex].insert(p.Position - 1, values.value(qsizetype(k)));
  }
  return out;
}

void TBRMerger::Prepare() {
  placeholders_.clear();
  evaluators_.clear();
  stripped_ = BRStripPlaceholders(Template, placeholders_);
  TCustomBandReport* r = memo_->ParentReport();
  // Evaluators are made in placeholder order; Merge relies on the shared index to pair each value
  // with its place.
  for (const TBRPlaceholder& p : placeholders_) {
    auto e = std::make_unique<TMemoEvaluator>();
    e->LineIndex = p.LineIndex;
    e->Position = p.Position;
    e->AssignDataSets(DataSets);
    if (r) {
      e->OnDataSetByName = [r](const QString& n) { return r->BRDataSetByName(n); };
      e->LocalEnvironment = &r->Functions();
    }
    e->Compile(p.Expression);
    evaluators_.push_back(std::move(e));
  }
  prepared_ = true;
}

void TBRMerger::Merge() {
  if (placeholders_.empty()) {
    // With no placeholders the template is already the result.
    merged_ = Template;
  } else {
    QStringList values;
    for (size_t i = 0; i < evaluators_.size(); ++i) values << memo_->FormatResult(int(i), evaluators_[i]->Evaluate());
    merged_ = BRMergePlaceholders(stripped_, placeholders_, values);
  }
  mergedValid_ = true;
}

bool TBRMerger::HasAggregates() const {
  for (const auto& e : evaluators_)
    if (e->HasAggregates()) return true;
  return false;
}

void TBRMerger::Accumulate() {
  // Plain expressions are left out: they need no running state and are evaluated at Merge.
  for (const auto& e : evaluators_)
    if (e->HasAggregates()) e->Accumulate();
}

VIVUR_DEFINE_CLASS(TBRExprMemo, TBRCustomLabel, CreatableFactory<TBRExprMemo>(),
                   [](TClassBuilder<TBRExprMemo>& b) {
                     b.Enum("Alignment", AlignmentInfo(), &TBRExprMemo::Alignment, &TBRExprMemo::SetAlignment)
                         .Def(taLeftJustify);
                     b.Prop("AlignToBand", TPropKind::Boolean, &TBRExprMemo::AlignToBand,
                            &TBRExprMemo::SetAlignToBand)
                         .Def(0);
                     b.Prop("AutoStretch", TPropKind::Boolean, &TBRExprMemo::AutoStretch,
                            &TBRExprMemo::SetAutoStretch)
                         .Def(0);
                     b.Publish({&TControl::PropertyPool()}, {"BiDiMode", "ParentBiDiMode", "Color", "Font", "ParentFont"});
                     b.Object("Lines", &TBRExprMemo::MemoLines);
                     b.Field("RemoveBlankLines", TPropKind::Boolean, &TBRExprMemo::RemoveBlankLines).Def(0);
                     b.Prop("Transparent", TPropKind::Boolean, &TBRExprMemo::Transparent,
                            &TBRExprMemo::SetTransparent)
                         .Def(0);
                     b.Prop("WordWrap", TPropKind::Boolean, &TBRExprMemo::WordWrap, &TBRExprMemo::SetWordWrap)
                         .Def(0);
                     b.Prop("ZpdUserLineSpacing", TPropKind::Boolean, &TBRExprMemo::ZpdUserLineSpacing,
                            &TBRExprMemo::SetZpdUserLineSpacing)
                         .Def(0);
                     b.Prop("ZpdLineSpacing", TPropKind::Integer, &TBRExprMemo::ZpdLineSpacing,
                            &TBRExprMemo::SetZpdLineSpacing)
                         .StoredIf([](const TPersistent* o) {
                           const auto* l = static_cast<const TBRExprMemo*>(o);
                           return l->WordWrap() && l->ZpdUserLineSpacing() && l->ZpdLineSpacing() > 0;
                         });
                   })

TBRExprMemo::TBRExprMemo(TComponent* owner) : TBRCustomLabel(owner), memoLines_(std::make_unique<TStrings>()) {
  // Each edit of the stored lines lays the text out again and repaints it. Capturing this is sound
  // because the control owns the strings.
  memoLines_->OnChange = [this] {
    FormatLines();
    update();
  };
}

TBRExprMemo::~TBRExprMemo() = default;

// In a run Lines holds the values Print merged, which the template must not overwrite.
void TBRExprMemo::FormatLines() {
  // Outside a run the stored template is what shows.
  if (!Prepared()) Lines = memoLines_->ToStringList();
  TBRCustomLabel::FormatLines();
}

// There is no mask here, and a boolean gives an empty text. The index goes unused but lets an
// override treat placeholders differently.
QString TBRExprMemo::FormatResult(int, const TBREvResult& v) const {
  switch (v.Kind) {
    case TBREvResultType::INTEGER: return IntToStr(v.IntResult);
    case TBREvResultType::FLOAT: return FloatToStr(v.FloatResult);
    case TBREvResultType::STRING: return v.StringResult;
    default: return {};
  }
}

void TBRExprMemo::Prepare() {
  merger_ = std::make_unique<TBRMerger>(this);
  // The template is copied, so edits to the memo's lines during a run show up only after the next
  // Prepare.
  merger_->Template = memoLines_->ToStringList();
  if (TCustomBandReport* r = ParentReport()) merger_->DataSets = &r->RunDataSets();
  merger_->Prepare();
  TBRCustomLabel::Prepare();
  // Totals in placeholders take the records of the report's master loop.
  if (merger_->HasAggregates())
    if (TCustomBandReport* r = ParentReport()) r->AddNotifyClient(this);
}

void TBRExprMemo::BRNotification(TObject* sender, int operation) {
  // A notification can arrive while there is no merger, before Prepare or after Unprepare. Unlike
  // TBRExpr, the record notification also goes on to the base class.
  if (operation == brnRecord && merger_) merger_->Accumulate();
  TBRCustomLabel::BRNotification(sender, operation);
}

void TBRExprMemo::Print(int offsetX, int offsetY) {
  if (!IsPrintEnabled() || !merger_) return;
  SetCaption(QString());
  if (IsPrintingEmpty()) {
    // An empty print evaluates nothing and leaves no lines from the previous record.
    Lines.clear();
  } else {
    merger_->Merge();
    Lines = merger_->Merged();
    // Runs after the merge, so a line holding just a placeholder goes when its value is empty; a
    // line of spaces stays.
    if (RemoveBlankLines) Lines.removeIf([](const QString& s) { return s.isEmpty(); });
  }
  TBRCustomLabel::Print(offsetX, offsetY);
  SetCaption(Name());
}

void TBRExprMemo::Unprepare() {
  merger_.reset();
  TBRCustomLabel::Unprepare();
  // Lines still holds the last record's values at this point.
  Lines = memoLines_->ToStringList();
}

void TBRExprMemo::paintEvent(QPaintEvent* e) {
  // Print leaves the control's name as the caption; it is cleared here once the memo has lines to
  // show. The test for an empty caption avoids setting it again at every paint.
  if (memoLines_->Count() > 0 && !Caption().isEmpty()) SetCaption(QString());
  TBRCustomLabel::paintEvent(e);
}
