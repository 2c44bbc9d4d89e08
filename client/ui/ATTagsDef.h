// The user-defined tags of accounts and transactions and the concepts of the
// comprehensive trial balance, in the least form the application object
// needs: each definition is one stored instance of its class, read back
// from its DFM text, and the definition modules' fields are rewritten from
// it after each login.
#pragma once

#include "platform/ui/Collection.h"
#include "platform/ui/Component.h"

#include <memory>

class TStrings;

// A tag, numbered from 1 in its list.
class TATTag : public TCollectionItem {
  VIVUR_CLASS(TATTag)
 public:
  explicit TATTag(TCollection* collection);
  ~TATTag() override;
  void Assign(const TPersistent* source) override;

  bool Enabled = true;
  QString Desc;
  TStrings* PickList() const { return pickList_.get(); }
  TStrings* ValueList() const { return valueList_.get(); }
  bool IncludeNum = true, IncludePickList = true, PickListHasNumName = false;
  int ParallelTagNum = 0;

 private:
  std::unique_ptr<TStrings> pickList_, valueList_;
};

using TATTags = TOwnedCollection<TATTag>;

class TATTagsDef : public TComponent {
  VIVUR_CLASS(TATTagsDef)
 public:
  explicit TATTagsDef(TComponent* owner);
  ~TATTagsDef() override;
  TATTags* TransTags() const { return transTags_.get(); }
  TATTags* AccTags() const { return accTags_.get(); }

 private:
  std::unique_ptr<TATTags> transTags_, accTags_;
};

class TTBLCpt : public TCollectionItem {
  VIVUR_CLASS(TTBLCpt)
 public:
  explicit TTBLCpt(TCollection* collection) : TCollectionItem(collection) {}
  void Assign(const TPersistent* source) override;
  int Num = 0;
  QString Desc;
};

using TTBLCpts = TOwnedCollection<TTBLCpt>;

class TTBLCptDef : public TComponent {
  VIVUR_CLASS(TTBLCptDef)
 public:
  explicit TTBLCptDef(TComponent* owner);
  ~TTBLCptDef() override;
  TTBLCpts* GovCodeCpts() const { return govCodeCpts_.get(); }
  TTBLCpts* GovDescCpts() const { return govDescCpts_.get(); }
  TTBLCpts* DetCpts() const { return detCpts_.get(); }
  void Clear();

 private:
  std::unique_ptr<TTBLCpts> govCodeCpts_, govDescCpts_, detCpts_;
};

// Reads a definition's stored DFM text into it, creating nothing but its
// own classes; raises on a text it cannot read.
void ReadStoredDefinition(const QString& dfm, TComponent* root);
