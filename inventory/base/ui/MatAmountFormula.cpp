/*
 * Holds a formula's variables, expression and description, copies them, and renders the
 * description with the variables' current values. Placeholders and variables meet through one
 * number: TParser computes it from the text, NumId from the identifier, and FindVar joins the two.
 * The expression is only carried here, not evaluated.
 */
#include "inventory/base/ui/MatAmountFormula.h"

#include "client/BaseParser.h"
#include "client/ui/OrvaCltApp.h"
#include "controls/OrvaFormatter.h"

#include <vector>

namespace {

// The placeholder matcher of the description: "((", a letter, a digit,
// "))", six characters in all; a match is deleted from the text and kept
// with the variable id it names (a small letter counts as its capital).
class TParser : public TBaseParser {
 public:
  bool MatchAt(int pos, int& len, int& kind) override {
    static const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    int p = pos, digit = 0;
    QChar c, letter;
    if (!NextCharIn(p, c, QStringLiteral("(")) || !NextCharIn(p, c, QStringLiteral("(")) ||
        !NextCharIn(p, letter, letters) || !NextDigit(p, digit) || !NextCharIn(p, c, QStringLiteral(")")) ||
        !NextCharIn(p, c, QStringLiteral(")")))
      return false;
    // The same numbering as NumId, so FindVar takes it as it is: ((b3)) gives 1 * 10 + 3 = 13.
    kind = (letter.toUpper().unicode() - 'A') * 10 + digit;
    // The item stands where the placeholder stood: nothing of it is left.
    len = 0;
    // pos counts from 1, QString from 0. The removal waits until all six characters are accepted,
    // so a failed match leaves the text untouched.
    Text.remove(pos - 1, 6);
    return true;
  }
};

}  // namespace

VIVUR_DEFINE_CLASS(TMatAmountFormulaVar, TCollectionItem, nullptr, [](TClassBuilder<TMatAmountFormulaVar>& b) {
  b.Field("IdStr", TPropKind::String, &TMatAmountFormulaVar::IdStr);
  b.Field("Desc", TPropKind::String, &TMatAmountFormulaVar::Desc);
  b.Field("DefValue", TPropKind::Currency, &TMatAmountFormulaVar::DefValue);
})

VIVUR_DEFINE_CLASS(TMatAmountFormulaVars, TCollection, nullptr, [](auto&) {})

VIVUR_DEFINE_CLASS(TMatAmountFormula, TOrvaInstance, CreatableFactory<TMatAmountFormula>(),
                   [](TClassBuilder<TMatAmountFormula>& b) {
                     b.Object("Vars", &TMatAmountFormula::Vars, TPropKind::Collection);
                     b.Field("Expr", TPropKind::String, &TMatAmountFormula::Expr);
                     b.Field("Desc", TPropKind::String, &TMatAmountFormula::Desc);
                   })

QString TMatAmountFormulaVar::DisplayName() const { return IdStr.isEmpty() ? TCollectionItem::DisplayName() : IdStr; }

int TMatAmountFormulaVar::NumId() const {
  if (IdStr.size() != 2)
    return -1;
  // 698 is 10 * 'A' + '0' (650 + 48): B3 gives 660 + 51 - 698 = 13. The characters are not
  // checked, so the result has meaning only for a capital letter and a digit.
  return 10 * IdStr[0].unicode() + IdStr[1].unicode() - 698;
}

void TMatAmountFormulaVar::Assign(const TPersistent* source) {
  if (const auto* v = dynamic_cast<const TMatAmountFormulaVar*>(source)) {
    IdStr = v->IdStr;
    Desc = v->Desc;
    DefValue = v->DefValue;
    // Comes last, so that whoever is notified sees the three new fields.
    Changed();
    return;
  }
  TCollectionItem::Assign(source);
}

bool TMatAmountFormulaVars::HasIdStr(const QString& idStr, const TMatAmountFormulaVar* except) const {
  for (int i = 0; i < Count(); ++i)
    if (Items(i) != except && Items(i)->IdStr == idStr)
      return true;
  return false;
}

QString TMatAmountFormulaVars::NextFreeIdStr(const QString& from) const {
  QChar letter = from.size() == 2 ? from[0] : QLatin1Char('A');
  int digit = from.size() == 2 ? from[1].digitValue() : 0;
  // An unusable start becomes A0, one step before A1, so an empty `from` can yield A1 itself.
  if (letter < QLatin1Char('A') || letter > QLatin1Char('Z') || digit < 0 || digit > 9) {
    letter = QLatin1Char('A');
    digit = 0;
  }
  // Runs forward without wrapping: from A8 with A9 in use it tries A9, then B1.
  for (;;) {
    if (++digit > 9) {
      digit = 1;
      letter = QChar(letter.unicode() + 1);
      if (letter > QLatin1Char('Z'))
        throw Exception(QString::fromUtf8(SMAFVarTableFull));
    }
    const QString id = QString(letter) + QChar(u'0' + digit);
    if (!HasIdStr(id))
      return id;
  }
}

TMatAmountFormula::TMatAmountFormula(TComponent* owner)
    : TOrvaInstance(owner), vars_(std::make_unique<TMatAmountFormulaVars>(this)) {}

TMatAmountFormula::~TMatAmountFormula() = default;

void TMatAmountFormula::PrepareUnit() {
  if (UserData <= 0)
    throw Exception(QString::fromUtf8(SMAFNoUnit));
  TOrvaCltApp* app = OrvaCltApp();
  // The number must be found first, since both later calls take it; on a refusal UnitName and
  // UnitFracCount keep their former values.
  UnitNum = app->GetUnitNumByCode(UserData);
  if (UnitNum <= 0)
    throw Exception(QString::fromUtf8(SMAFBadUnit));
  UnitName = app->GetUnitName(UnitNum);
  QString abbrev;
  app->GetUnitInf(UnitNum, UnitFracCount, abbrev);
}

TMatAmountFormulaVar* TMatAmountFormula::FindVar(int numId) const {
  for (int i = 0; i < vars_->Count(); ++i)
    if (vars_->GetVar(i)->NumId() == numId)
      return vars_->GetVar(i);
  return nullptr;
}

QString TMatAmountFormula::ExpandDesc() const {
  QString text = Desc;
  TParser parser;
  // The insertions below count on the placeholders being gone: "L ((A1)) W ((B1))" leaves "L  W "
  // with items at 3 and 6, so B1 goes in at index 5, then A1 at index 2.
  parser.Parse(text);
  // From the last to the first, so that the earlier positions still hold.
  for (int i = parser.Count() - 1; i >= 0; --i) {
    const TParserItem* item = parser.Items(i);
    QString value;
    if (const TMatAmountFormulaVar* v = FindVar(item->Kind)) {
      FormatAmountValue(0, dsNeutral, value, v->Value);
      value.remove(QChar(31));
    }
    text.insert(item->Pos - 1, value);
  }
  return text;
}

// The unit fields are not copied, so a copy needs its own PrepareUnit once its user data is set.
void TMatAmountFormula::Assign(const TPersistent* source) {
  if (const auto* f = dynamic_cast<const TMatAmountFormula*>(source)) {
    vars_->Assign(f->Vars());
    Expr = f->Expr;
    Desc = f->Desc;
    return;
  }
  TOrvaInstance::Assign(source);
}
