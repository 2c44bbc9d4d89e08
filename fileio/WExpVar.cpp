/*
 * Keeps an export method's variables between runs as DFM text. ReadExpVarsText turns stored text
 * into a TWExpVarComp, a run uses its TWExpVars, AdvanceExpVars moves the values on, and
 * WriteExpVarsText gives text again. Where the stored variables may have changed during a run,
 * ApplyExpVarsAdvance merges the run's changes into them. ExpVarPickList and ExpVarAtPosition have
 * to number positions alike, since a position chosen from one is resolved by the other.
 */
#include "fileio/WExpVar.h"

#include "platform/rtl/Literal.h"
#include "platform/ui/DfmStream.h"
#include "platform/ui/DfmText.h"

namespace {

const char* const kNoVars = "فاقد متغير روش";
const char* const kAggPart = " - جمع موارد قبلي";
const char* const kCurrentPart = " - جاري";

}  // namespace

VIVUR_DEFINE_CLASS(TWExpVar, TCollectionItem, nullptr, [](TClassBuilder<TWExpVar>& b) {
  b.Field("Desc", TPropKind::WideString, &TWExpVar::Desc);
  b.Field("DataType", TPropKind::Integer, &TWExpVar::DataType).Def(0);
  b.Field("NumValue", TPropKind::Float, &TWExpVar::NumValue);
  b.Field("AggValue", TPropKind::Float, &TWExpVar::AggValue);
  b.Field("StrValue", TPropKind::WideString, &TWExpVar::StrValue);
  b.Field("IsCounter", TPropKind::Boolean, &TWExpVar::IsCounter).Def(0);
  b.Field("IsAgg", TPropKind::Boolean, &TWExpVar::IsAgg).Def(0);
})

VIVUR_DEFINE_CLASS(TWExpVars, TCollection, nullptr, [](TClassBuilder<TWExpVars>&) {})

VIVUR_DEFINE_CLASS(TWExpVarComp, TComponent, CreatableFactory<TWExpVarComp>(), [](TClassBuilder<TWExpVarComp>& b) {
  b.Object("ExpVars", &TWExpVarComp::ExpVars, TPropKind::Collection);
})

void TWExpVar::Assign(const TPersistent* source) {
  auto* s = dynamic_cast<const TWExpVar*>(source);
  if (!s) {
    TCollectionItem::Assign(source);
    return;
  }
  Desc = s->Desc;
  DataType = s->DataType;
  NumValue = s->NumValue;
  AggValue = s->AggValue;
  StrValue = s->StrValue;
  IsCounter = s->IsCounter;
  IsAgg = s->IsAgg;
}

void TWExpVar::Clear() {
  Desc.clear();
  DataType = evdNumeric;
  NumValue = AggValue = 0;
  StrValue.clear();
  IsCounter = IsAgg = false;
}

// The factory makes only TWExpVar items, which is what the static casts in Add, Insert and Items
// rely on.
TWExpVars::TWExpVars(TPersistent* owner)
    : TCollection(
          TWExpVar::StaticClassInfo(), [](TCollection* c) -> TCollectionItem* { return new TWExpVar(c); }, owner) {}

TWExpVarComp::TWExpVarComp(TComponent* owner) : TComponent(owner), vars_(std::make_unique<TWExpVars>(this)) {}

TWExpVarComp::~TWExpVarComp() = default;

void TWExpVarComp::Assign(const TPersistent* source) {
  auto* s = dynamic_cast<const TWExpVarComp*>(source);
  if (!s) {
    TComponent::Assign(source);
    return;
  }
  vars_->Assign(s->ExpVars());
}

void TWExpVarCompDeleter::operator()(TWExpVarComp* c) const {
  if (c)
    c->Free();
}

TWExpVarCompPtr ReadExpVarsText(const QString& text) {
  // Owned from the start, so an exception from the checks or the parser below frees the component;
  // the length is checked before any parsing.
  TWExpVarCompPtr comp(Create<TWExpVarComp>(nullptr));
  if (text.trimmed().isEmpty())
    return comp;
  if (text.size() > MaxExpVarsTextLength)
    throw EReadError(QStringLiteral("Export variables text too large"));
  const TDfmNode node = ParseDfmText(text);
  if (node.ClassName.compare(QLatin1String("TWExpVarComp"), Qt::CaseInsensitive) != 0 || !node.Children.empty())
    throw EReadError(QStringLiteral("Not an export variables text: %1").arg(node.ClassName));
  TDfmReader reader;
  reader.AllowClass = [](const TClassInfo&) { return false; };
  reader.ReadRootNode(node, comp.get());
  return comp;
}

QString WriteExpVarsText(TWExpVarComp& vars) { return TDfmWriter().WriteRoot(&vars, nullptr); }

// A variable that is both aggregate and counter, with value 5 and total 10, comes out with total
// 15 and value 6.
void AdvanceExpVars(TWExpVars& vars) {
  for (int i = 0; i < vars.Count(); ++i) {
    TWExpVar* v = vars.Items(i);
    if (!v->IsNumeric())
      continue;
    // The total takes the value of this run before the counter moves on.
    if (v->IsAgg)
      v->AggValue += v->NumValue;
    if (v->IsCounter)
      v->NumValue += 1;
  }
}

namespace {

// Compares definitions by position and ignores the values, which may differ between the lists; the
// same variables in another order count as different.
bool sameVariables(const TWExpVars& a, const TWExpVars& b) {
  if (a.Count() != b.Count())
    return false;
  for (int i = 0; i < a.Count(); ++i) {
    const TWExpVar *x = a.Items(i), *y = b.Items(i);
    if (x->Desc != y->Desc || x->DataType != y->DataType || x->IsCounter != y->IsCounter || x->IsAgg != y->IsAgg)
      return false;
  }
  return true;
}

}  // namespace

void ApplyExpVarsAdvance(TWExpVars& stored, const TWExpVars& base, const TWExpVars& after) {
  if (!sameVariables(stored, base) || !sameVariables(base, after)) {
    stored.Assign(&after);
    return;
  }
  for (int i = 0; i < stored.Count(); ++i) {
    TWExpVar* s = stored.Items(i);
    const TWExpVar *b = base.Items(i), *a = after.Items(i);
    // Adding the difference keeps the advances of several runs: base 5, after 6 and a stored 7
    // give 8, where copying the run's value would set the stored counter back to 6.
    if (s->IsNumeric() && s->IsCounter)
      s->NumValue += a->NumValue - b->NumValue;
    else if (a->NumValue != b->NumValue)
      s->NumValue = a->NumValue;
    if (s->IsNumeric() && s->IsAgg)
      s->AggValue += a->AggValue - b->AggValue;
    else if (a->AggValue != b->AggValue)
      s->AggValue = a->AggValue;
    if (a->StrValue != b->StrValue)
      s->StrValue = a->StrValue;
  }
}

void ExpVarPickList(const TWExpVars& vars, QVariantList& values, QStringList& names) {
  values.clear();
  names.clear();
  for (int i = 0; i < vars.Count(); ++i) {
    const TWExpVar* v = vars.Items(i);
    if (v->TakesTwoPositions()) {
      // Each value is the list's size before the append, so it equals its own index.
      values << int(values.size());
      names << v->Desc + u8(kAggPart);
      values << int(values.size());
      names << v->Desc + u8(kCurrentPart);
    } else {
      values << int(values.size());
      names << v->Desc;
    }
  }
  if (values.isEmpty()) {
    values << -1;
    names << u8(kNoVars);
  }
}

// Walks the variables with the widths ExpVarPickList gave them. With an aggregate first and a
// plain one second, position 0 is the first one's total, 1 its current value, 2 the second
// variable, and 3 gives -1, as does the pick list's own -1.
int ExpVarAtPosition(const TWExpVars& vars, int position, bool& aggPart) {
  aggPart = false;
  if (position < 0)
    return -1;
  int at = 0;
  for (int i = 0; i < vars.Count(); ++i) {
    const int width = vars.Items(i)->TakesTwoPositions() ? 2 : 1;
    if (position < at + width) {
      aggPart = width == 2 && position == at;
      return i;
    }
    at += width;
  }
  return -1;
}

QVariant ExpVarValueAtPosition(const TWExpVars& vars, int position) {
  bool aggPart = false;
  const int i = ExpVarAtPosition(vars, position, aggPart);
  if (i < 0)
    return {};
  const TWExpVar* v = vars.Items(i);
  // A text variable has one position, so aggPart cannot be set for it.
  if (!v->IsNumeric())
    return v->StrValue;
  return aggPart ? v->AggValue : v->NumValue;
}
