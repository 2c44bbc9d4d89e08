// The user-defined tags of accounts and voucher lines and the concepts of
// the comprehensive trial balance. Each definition is one stored instance
// of its class, read back from its DFM text; the definition modules' fields
// are rewritten from the tags after each login and each save.
//
// There are always 15 line tags and 30 account tags, numbered from 1. A
// line tag whose ParallelTagNum is k defines account tag k: the account tag
// is a copy of it after every load and before every save (the higher line
// tag wins when two name the same account tag).
#pragma once

#include "client/TBLCptDef.h"

#include "platform/ui/Collection.h"
#include "platform/ui/Component.h"

#include <QString>
#include <memory>

class TDataSetDef;
class TDOMNode;
class TOrvaCltApp;
class TStrings;

inline constexpr int TransTagCount = 15;
inline constexpr int AccTagCount = 30;
// Encoded tag values of conditions and assignments: 0 no condition or
// leave unchanged, -2 empty or clear, above 0 that value.
inline constexpr int TagValueEmpty = -2;

inline constexpr char STagsDefClassName[] = "TATTagsDef";
inline constexpr char STagsDefInstanceName[] = "Acc Trans Tags Def";
inline constexpr char STagsDefUnreadable[] =
    "تعريف برچسبهاي ذخيره شده (\"%s\") قابل خواندن نيست و تعاريف قبلي برچسبها به کار ميروند.\r\r%s";
inline constexpr char STagsDefReplaceUnread[] =
    "تعريف برچسبهاي ذخيره شده (\"%s\") قابل خواندن نبوده است.\r\rبا ذخيرهسازي، همه تعاريف ذخيره شده "
    "برچسبها با تعاريف اين پنجره جايگزين خواهند شد.\r\rآيا تاييد ميکنيد؟";

// A tag, numbered from 1 in its list.
class TATTag : public TCollectionItem {
  VIVUR_CLASS(TATTag)
 public:
  explicit TATTag(TCollection* collection);
  ~TATTag() override;
  // Copies all eight properties.
  void Assign(const TPersistent* source) override;

  bool Enabled = false;
  QString Desc;
  TStrings* PickList() const { return pickList_.get(); }
  TStrings* ValueList() const { return valueList_.get(); }
  bool IncludeNum = false, IncludePickList = true, PickListHasNumName = false;
  // Line tags only: the account tag (1 to 30) this tag defines; 0 none.
  int ParallelTagNum = 0;

  // The text of a value: its pick-list entry (with the number and " - "
  // before it when PickListHasNumName) for an enabled pick-list tag whose
  // list holds it, else the number.
  QString ValueToText(int value) const;

 private:
  std::unique_ptr<TStrings> pickList_, valueList_;
};

class TATTags : public TOwnedCollection<TATTag> {
 public:
  using TOwnedCollection<TATTag>::TOwnedCollection;
  // Tag n (1-based); null outside the list.
  TATTag* GetTag(int n) const { return n >= 1 && n <= Count() ? Items(n - 1) : nullptr; }
  // Clears the list and adds every enabled tag's name in number order with
  // the tag number as its object; the position of tag n, -1 when it is not
  // enabled (n = -1 asks for none).
  int FillEnabledList(TStrings* list, int n) const;
  // Makes the list hold exactly `count` tags: missing ones at their
  // defaults, extra ones dropped.
  void SetFixedCount(int count);
};

class TATTagsDef : public TComponent {
  VIVUR_CLASS(TATTagsDef)
 public:
  explicit TATTagsDef(TComponent* owner);
  ~TATTagsDef() override;
  // Copies the account tags, then the line tags.
  void Assign(const TPersistent* source) override;

  TATTags* TransTags() const { return transTags_.get(); }
  TATTags* AccTags() const { return accTags_.get(); }
  // The line tags (kind 1) or account tags (kind 0).
  TATTags* TagsOfKind(int kind) const { return kind == 1 ? TransTags() : AccTags(); }

  bool HasTransTags() const;
  bool HasAccTags() const;
  // Account tag k := line tag n for every line tag n naming k, n = 1..15 in
  // order; the copy's ParallelTagNum becomes 0.
  void CopyParallelTags();
  // The line tag that defines account tag n, null when none.
  const TATTag* ParallelTransTagOf(int accTagNum, int* transTagNum = nullptr) const;

  // Marks the tag fields a report always selects: the pick-list field of a
  // pick-list tag, else the number field, used when the tag is enabled and
  // bit n of its mask is set. Every named field must be in the definition.
  void SetTagFieldsUsed(TDataSetDef* def, int transMask, int accMask) const;

  // Encoded tag values as the attributes "TRTag%d" and "AccTag%d"; a missing,
  // empty or non-numeric attribute reads as 0 and 0 is not written.
  static void ReadTagConds(const TDOMNode& element, int transValues[TransTagCount], int accValues[AccTagCount]);
  static void WriteTagConds(const TDOMNode& element, const int transValues[TransTagCount],
                            const int accValues[AccTagCount]);

  // The stored text into this object; a text that cannot be read keeps the
  // present definitions and raises EInstanceText.
  void ReadText(const QString& dfm);
  QString WriteText() const;

  // Loads the stored instance "Acc Trans Tags Def" (none: every tag at its
  // defaults). A stored text that cannot be read leaves the definitions as
  // they were, sets UnreadStoredText with the reason, and raises; a later
  // successful load clears it.
  void Reload(TOrvaCltApp& app);
  // Stores the definitions, inserting the instance the first time. While
  // the stored text could not be read, it is replaced only when
  // replaceUnread says so (the user confirmed); otherwise nothing is sent
  // and an Exception names the stored definition.
  void Save(TOrvaCltApp& app, bool replaceUnread = false);
  // Takes the definitions another object has just saved: they are what is
  // stored now.
  void AcceptSaved(const TATTagsDef* saved) {
    Assign(saved);
    unreadReason_.clear();
  }
  bool UnreadStoredText() const { return !unreadReason_.isEmpty(); }
  const QString& UnreadReason() const { return unreadReason_; }

 private:
  std::unique_ptr<TATTags> transTags_, accTags_;
  QString unreadReason_;
};

// The tag-definition exchange file: root _VQXML with the application's file
// header, Desc, TagClass (1 line tags, 2 account tags) and _Dfm, the text
// of a definition whose collection of that kind holds `tags`; UTF-8.
void SaveTagsExchangeFile(TOrvaCltApp& app, int kind, const TATTags* tags, const QString& fileName);
// Reads an exchange file (outside input: size and depth limits) for a
// frame of `kind`, whose caption the refusal names, and gives its _Dfm
// text; raises the frame's three refusals.
QString LoadTagsExchangeFile(const QString& fileName, int appId, int kind, const QString& frameCaption);
// Reads an exchange text into `tags` (the kind's collection of a fresh
// definition: an empty text resets every tag); a text that fails leaves
// `tags` unchanged and raises.
void ReadTagsExchangeText(const QString& dfm, int kind, TATTags* tags);

// Reads a definition's stored DFM text into it, creating nothing but its
// own classes; raises on a text it cannot read.
void ReadStoredDefinition(const QString& dfm, TComponent* root);
