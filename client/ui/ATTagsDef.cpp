#include "client/ui/ATTagsDef.h"

#include "platform/ui/DfmStream.h"
#include "platform/ui/Registry.h"
#include "platform/ui/Strings.h"

VIVUR_DEFINE_CLASS(TATTag, TCollectionItem, nullptr, [](TClassBuilder<TATTag>& b) {
  b.Field("Enabled", TPropKind::Boolean, &TATTag::Enabled).Def(1);
  b.Field("Desc", TPropKind::WideString, &TATTag::Desc);
  b.Object("PickList", &TATTag::PickList);
  b.Object("ValueList", &TATTag::ValueList);
  b.Field("IncludeNum", TPropKind::Boolean, &TATTag::IncludeNum).Def(1);
  b.Field("IncludePickList", TPropKind::Boolean, &TATTag::IncludePickList).Def(1);
  b.Field("PickListHasNumName", TPropKind::Boolean, &TATTag::PickListHasNumName).Def(0);
  b.Field("ParallelTagNum", TPropKind::Integer, &TATTag::ParallelTagNum).Def(0);
})

VIVUR_DEFINE_CLASS(TATTagsDef, TComponent, CreatableFactory<TATTagsDef>(), [](TClassBuilder<TATTagsDef>& b) {
  b.Object("TransTags", &TATTagsDef::TransTags, TPropKind::Collection);
  b.Object("AccTags", &TATTagsDef::AccTags, TPropKind::Collection);
})

VIVUR_DEFINE_CLASS(TTBLCpt, TCollectionItem, nullptr, [](TClassBuilder<TTBLCpt>& b) {
  b.Field("Num", TPropKind::Integer, &TTBLCpt::Num).Def(0);
  b.Field("Desc", TPropKind::WideString, &TTBLCpt::Desc);
})

VIVUR_DEFINE_CLASS(TTBLCptDef, TComponent, CreatableFactory<TTBLCptDef>(), [](TClassBuilder<TTBLCptDef>& b) {
  b.Object("GovCodeCpts", &TTBLCptDef::GovCodeCpts, TPropKind::Collection);
  b.Object("GovDescCpts", &TTBLCptDef::GovDescCpts, TPropKind::Collection);
  b.Object("DetCpts", &TTBLCptDef::DetCpts, TPropKind::Collection);
})

TATTag::TATTag(TCollection* collection)
    : TCollectionItem(collection), pickList_(std::make_unique<TStrings>()), valueList_(std::make_unique<TStrings>()) {}

TATTag::~TATTag() = default;

void TATTag::Assign(const TPersistent* source) {
  if (auto* s = dynamic_cast<const TATTag*>(source)) {
    Enabled = s->Enabled;
    Desc = s->Desc;
    pickList_->Assign(s->PickList());
    valueList_->Assign(s->ValueList());
    IncludeNum = s->IncludeNum;
    IncludePickList = s->IncludePickList;
    PickListHasNumName = s->PickListHasNumName;
    ParallelTagNum = s->ParallelTagNum;
    return;
  }
  TCollectionItem::Assign(source);
}

TATTagsDef::TATTagsDef(TComponent* owner)
    : TComponent(owner), transTags_(std::make_unique<TATTags>(this)), accTags_(std::make_unique<TATTags>(this)) {}

TATTagsDef::~TATTagsDef() = default;

void TTBLCpt::Assign(const TPersistent* source) {
  if (auto* s = dynamic_cast<const TTBLCpt*>(source)) {
    Num = s->Num;
    Desc = s->Desc;
    return;
  }
  TCollectionItem::Assign(source);
}

TTBLCptDef::TTBLCptDef(TComponent* owner)
    : TComponent(owner),
      govCodeCpts_(std::make_unique<TTBLCpts>(this)),
      govDescCpts_(std::make_unique<TTBLCpts>(this)),
      detCpts_(std::make_unique<TTBLCpts>(this)) {}

TTBLCptDef::~TTBLCptDef() = default;

void TTBLCptDef::Clear() {
  govCodeCpts_->Clear();
  govDescCpts_->Clear();
  detCpts_->Clear();
}

void ReadStoredDefinition(const QString& dfm, TComponent* root) {
  TDfmReader reader;
  // A stored text makes no component: the definition is the root alone.
  reader.AllowClass = [](const TClassInfo&) { return false; };
  reader.ReadRoot(dfm, root);
}
