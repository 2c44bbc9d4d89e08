// The variables of an export method: named numbers and texts a method keeps
// between runs (a counter that grows with every run, a total of the values
// of earlier runs). A method stores them as the DFM text of a TWExpVarComp;
// the line screens and the runs address them by position, where an
// aggregate variable takes two positions (its total of earlier runs, then
// its current value).
//
//   TWExpVarCompPtr vars = ReadExpVarsText(storedText);   // strict: outside input
//   ... a run writes its rows ...
//   AdvanceExpVars(*vars->ExpVars());
//   QString text = WriteExpVarsText(*vars);               // stored through request 281
#pragma once

#include "platform/ui/Collection.h"
#include "platform/ui/Component.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <memory>

// Data types of a variable.
enum : int { evdNumeric = 0, evdText = 1 };

class TWExpVar : public TCollectionItem {
  VIVUR_CLASS(TWExpVar)
 public:
  explicit TWExpVar(TCollection* collection) : TCollectionItem(collection) {}
  void Assign(const TPersistent* source) override;
  // Back to a fresh variable: no name, numeric, zeros.
  void Clear();

  QString Desc;
  int DataType = evdNumeric;
  double NumValue = 0;
  double AggValue = 0;
  QString StrValue;
  bool IsCounter = false;
  bool IsAgg = false;

  bool IsNumeric() const { return DataType == evdNumeric; }
  // An aggregate numeric variable: two positions in the pick lists.
  bool TakesTwoPositions() const { return IsNumeric() && IsAgg; }
};

class TWExpVars : public TCollection {
  VIVUR_CLASS(TWExpVars)
 public:
  explicit TWExpVars(TPersistent* owner);
  TWExpVar* Add() { return static_cast<TWExpVar*>(TCollection::Add()); }
  TWExpVar* Insert(int index) { return static_cast<TWExpVar*>(TCollection::Insert(index)); }
  TWExpVar* Items(int i) const { return static_cast<TWExpVar*>(TCollection::Items(i)); }
};

class TWExpVarComp : public TComponent {
  VIVUR_CLASS(TWExpVarComp)
 public:
  explicit TWExpVarComp(TComponent* owner);
  ~TWExpVarComp() override;
  void Assign(const TPersistent* source) override;
  TWExpVars* ExpVars() const { return vars_.get(); }

 private:
  std::unique_ptr<TWExpVars> vars_;
};

struct TWExpVarCompDeleter {
  void operator()(TWExpVarComp* c) const;
};
using TWExpVarCompPtr = std::unique_ptr<TWExpVarComp, TWExpVarCompDeleter>;

// The most characters a stored variables text may hold.
inline constexpr int MaxExpVarsTextLength = 64000;

// Reads a stored variables text: one TWExpVarComp object with its
// collection and nothing else (no component of any class is created from
// it), within MaxExpVarsTextLength. Empty text gives no variables. Raises
// EReadError for anything else.
TWExpVarCompPtr ReadExpVarsText(const QString& text);
QString WriteExpVarsText(TWExpVarComp& vars);

// After a run: an aggregate's total grows by its value, then a counter's
// value by one; text variables stay as they are.
void AdvanceExpVars(TWExpVars& vars);

// A run's advance applied to the variables stored meanwhile: `stored` is
// what the method holds now, `base` what the run started from, `after` what
// it ends with. A counter's value and an aggregate's total grow by what
// the run added to them; any other value the run changed takes the run's,
// one it left keeps the stored one. When the three do not list the same
// variables (the method was changed meanwhile) the run's stand as they are.
void ApplyExpVarsAdvance(TWExpVars& stored, const TWExpVars& base, const TWExpVars& after);

// The pick list of method variables: positions from 0 and their names, an
// aggregate contributing "<name> - جمع موارد قبلي" and then "<name> - جاري";
// without variables the single pair -1, "فاقد متغير روش".
void ExpVarPickList(const TWExpVars& vars, QVariantList& values, QStringList& names);

// A stored position back to its variable: the index, or -1 when the position
// lies outside the variables; `aggPart` tells the total of earlier runs.
int ExpVarAtPosition(const TWExpVars& vars, int position, bool& aggPart);

// What a line of content "method variable" writes: the text, the current
// value or the total; empty (invalid) for a position outside the variables.
QVariant ExpVarValueAtPosition(const TWExpVars& vars, int position);
