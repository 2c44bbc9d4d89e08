/*
 * Keeps concept names and the code patterns that select them, and moves the whole set to and from
 * stored text. A lookup walks a pattern list in order, takes the first match and reads the concept
 * number from it. The class definitions below tie the fields to their names in the text. Reading
 * builds a separate definition first and copies it over the caller's through Assign only when
 * everything was accepted.
 */
#include "client/TBLCptDef.h"

#include "client/TextFilters.h"
#include "platform/ui/DfmStream.h"
#include "platform/ui/DfmText.h"

// The quoted names are the property names in stored texts. Since reading refuses an unknown
// property, renaming or removing one makes texts that contain it unreadable.
VIVUR_DEFINE_CLASS(TTBLCpt, TCollectionItem, nullptr, [](TClassBuilder<TTBLCpt>& b) {
  b.Field("Num", TPropKind::Integer, &TTBLCpt::Num).Def(0);
  b.Field("Desc", TPropKind::WideString, &TTBLCpt::Desc);
})
VIVUR_DEFINE_CLASS(TTBLGovCodeCptPat, TCollectionItem, nullptr, [](TClassBuilder<TTBLGovCodeCptPat>& b) {
  b.Field("Pat", TPropKind::WideString, &TTBLGovCodeCptPat::Pat);
  b.Field("CptNum", TPropKind::Integer, &TTBLGovCodeCptPat::CptNum).Def(0);
})
VIVUR_DEFINE_CLASS(TTBLDetCptPat, TCollectionItem, nullptr, [](TClassBuilder<TTBLDetCptPat>& b) {
  b.Field("Pat", TPropKind::WideString, &TTBLDetCptPat::Pat);
  b.Field("CptNum1", TPropKind::Integer, &TTBLDetCptPat::CptNum1).Def(0);
  b.Field("CptNum2", TPropKind::Integer, &TTBLDetCptPat::CptNum2).Def(0);
  b.Field("CptNum3", TPropKind::Integer, &TTBLDetCptPat::CptNum3).Def(0);
  b.Field("CptNum4", TPropKind::Integer, &TTBLDetCptPat::CptNum4).Def(0);
  b.Field("CptNum5", TPropKind::Integer, &TTBLDetCptPat::CptNum5).Def(0);
})
VIVUR_DEFINE_CLASS(TTBLCptDef, TComponent, CreatableFactory<TTBLCptDef>(), [](TClassBuilder<TTBLCptDef>& b) {
  b.Object("GovCodeCpts", &TTBLCptDef::GovCodeCpts, TPropKind::Collection);
  b.Object("GovCodeCptPats", &TTBLCptDef::GovCodeCptPats, TPropKind::Collection);
  b.Object("GovDescCpts", &TTBLCptDef::GovDescCpts, TPropKind::Collection);
  b.Object("GovDescCptPats", &TTBLCptDef::GovDescCptPats, TPropKind::Collection);
  b.Object("DetCpts", &TTBLCptDef::DetCpts, TPropKind::Collection);
  b.Object("DetCptPats", &TTBLCptDef::DetCptPats, TPropKind::Collection);
})

namespace {

// The whole code against a pattern with '*' and '?'; an empty pattern
// never matches.
bool patMatches(const QString& pat, const QString& code) {
  // The empty check matters for an empty code: MatchWildcard compares for equality when there is
  // no wildcard, so an empty pattern would match it.
  return !pat.isEmpty() && MatchWildcard(code, pat, QLatin1Char('?'), QLatin1Char('*'));
}

constexpr int MaxStoredTextLength = 60000;

}  // namespace

// Copies made through Assign carry just the fields listed here, so a new field has to be added in
// this place as well as in the class definition.
void TTBLCpt::Assign(const TPersistent* source) {
  if (auto* s = dynamic_cast<const TTBLCpt*>(source)) {
    Num = s->Num;
    Desc = s->Desc;
    return;
  }
  TCollectionItem::Assign(source);
}

TTBLCpt* TTBLCpts::FindByNum(int num) const {
  for (int i = 0; i < Count(); ++i)
    if (Items(i)->Num == num)
      return Items(i);
  return nullptr;
}

void TTBLGovCodeCptPat::Assign(const TPersistent* source) {
  if (auto* s = dynamic_cast<const TTBLGovCodeCptPat*>(source)) {
    Pat = s->Pat;
    CptNum = s->CptNum;
    return;
  }
  TCollectionItem::Assign(source);
}

// List order decides, not precision: with "12*" ahead of "123", the code 123 gets "12*". An empty
// code can still match a pattern such as "*".
TTBLGovCodeCptPat* TTBLGovCodeCptPats::FindPat(const QString& accCode) const {
  for (int i = 0; i < Count(); ++i)
    if (patMatches(Items(i)->Pat, accCode))
      return Items(i);
  return nullptr;
}

// An answer of 0 may also come from a matching pattern whose CptNum is 0; use FindPat to tell the
// two apart.
int TTBLGovCodeCptPats::GetCptNumFor(const QString& accCode) const {
  const TTBLGovCodeCptPat* p = FindPat(accCode);
  return p ? p->CptNum : 0;
}

void TTBLDetCptPat::Assign(const TPersistent* source) {
  if (auto* s = dynamic_cast<const TTBLDetCptPat*>(source)) {
    Pat = s->Pat;
    CptNum1 = s->CptNum1;
    CptNum2 = s->CptNum2;
    CptNum3 = s->CptNum3;
    CptNum4 = s->CptNum4;
    CptNum5 = s->CptNum5;
    return;
  }
  TCollectionItem::Assign(source);
}

int TTBLDetCptPat::GetCptNum(int level) const {
  switch (level) {
    case 1: return CptNum1;
    case 2: return CptNum2;
    case 3: return CptNum3;
    case 4: return CptNum4;
    case 5: return CptNum5;
  }
  return 0;
}

void TTBLDetCptPat::SetCptNum(int level, int num) {
  switch (level) {
    case 1: CptNum1 = num; break;
    case 2: CptNum2 = num; break;
    case 3: CptNum3 = num; break;
    case 4: CptNum4 = num; break;
    case 5: CptNum5 = num; break;
  }
}

TTBLDetCptPat* TTBLDetCptPats::FindPat(const QString& accCode) const {
  // Without this check a pattern "*" would match the empty code, as it does in TTBLGovCodeCptPats.
  if (accCode.isEmpty())
    return nullptr;
  for (int i = 0; i < Count(); ++i)
    if (patMatches(Items(i)->Pat, accCode))
      return Items(i);
  return nullptr;
}

int TTBLDetCptPats::GetDetLevelFor(const QString& accCode, int cptNum) const {
  const TTBLDetCptPat* p = FindPat(accCode);
  if (!p)
    return 0;
  // Levels are tried upwards, so a concept used twice answers with the lower level. With numbers
  // 7, 0, 4, 0, 0, concept 4 gives level 3, and asking for 0 gives level 2, the first one that
  // holds 0.
  for (int level = 1; level <= 5; ++level)
    if (p->GetCptNum(level) == cptNum)
      return level;
  return 0;
}

// The six lists are created once and live as long as the component. Assign and Clear change their
// contents and not the objects, so pointers from the getters stay valid and are not null.
TTBLCptDef::TTBLCptDef(TComponent* owner)
    : TComponent(owner),
      govCodeCpts_(std::make_unique<TTBLCpts>(this)),
      govCodeCptPats_(std::make_unique<TTBLGovCodeCptPats>(this)),
      govDescCpts_(std::make_unique<TTBLCpts>(this)),
      govDescCptPats_(std::make_unique<TTBLGovCodeCptPats>(this)),
      detCpts_(std::make_unique<TTBLCpts>(this)),
      detCptPats_(std::make_unique<TTBLDetCptPats>(this)) {}

TTBLCptDef::~TTBLCptDef() = default;

// ReadTBLCptDefText hands its result over through this method, so a list missing here would be
// lost on reading. The read-failure text is not copied, and Clear leaves it alone too.
void TTBLCptDef::Assign(const TPersistent* source) {
  if (auto* s = dynamic_cast<const TTBLCptDef*>(source)) {
    govCodeCpts_->Assign(s->govCodeCpts_.get());
    govCodeCptPats_->Assign(s->govCodeCptPats_.get());
    govDescCpts_->Assign(s->govDescCpts_.get());
    govDescCptPats_->Assign(s->govDescCptPats_.get());
    detCpts_->Assign(s->detCpts_.get());
    detCptPats_->Assign(s->detCptPats_.get());
    return;
  }
  TComponent::Assign(source);
}

void TTBLCptDef::Clear() {
  govCodeCpts_->Clear();
  govCodeCptPats_->Clear();
  govDescCpts_->Clear();
  govDescCptPats_->Clear();
  detCpts_->Clear();
  detCptPats_->Clear();
}

QString TTBLCptDef::WriteText() const {
  TDfmWriter writer;
  return writer.WriteRoot(const_cast<TTBLCptDef*>(this), nullptr);
}

void ReadTBLCptDefText(const QString& text, TTBLCptDef* def) {
  // Checked before parsing, so an oversized text costs no parsing work. Exactly 60000 characters
  // still pass.
  if (text.size() > MaxStoredTextLength)
    throw EReadError(QStringLiteral("The concepts text is longer than %1 characters.").arg(MaxStoredTextLength));
  const TDfmNode node = ParseDfmText(text);
  // The class name is compared without regard to case. Child objects are refused as well, since
  // the definition consists of its own collections only.
  if (node.ClassName.compare(QLatin1String(STBLCptDefClassName), Qt::CaseInsensitive) != 0 || !node.Children.empty())
    throw EReadError(QStringLiteral("The concepts text holds another object."));
  // The deleter calls Free, which also runs when reading raises, so a half-read definition does
  // not leak.
  std::unique_ptr<TTBLCptDef, void (*)(TTBLCptDef*)> fresh(Create<TTBLCptDef>(nullptr),
                                                           [](TTBLCptDef* d) { d->Free(); });
  TDfmReader reader;
  // Answers no for each class asked about, so a text cannot have the reader create objects by
  // class name.
  reader.AllowClass = [](const TClassInfo&) { return false; };
  reader.ReadRootNode(node, fresh.get());
  // Reached only after the whole text was read; until here the caller's definition is unchanged.
  def->Assign(fresh.get());
}
