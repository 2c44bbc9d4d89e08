// A comprehensive trial balance definition ("تعريف تراز آزمايشي"): for each
// of a voucher line's six parts (its account and its details of levels 1 to
// 5), at which level of its tree the part is taken into the balance. A
// definition holds one default conversion pack and an ordered list of rules;
// the first rule whose code ranges and patterns a line's codes satisfy gives
// the line's pack, the other lines take the default.
//
// Stored as an instance of the class "TTBLDef" (its published properties as
// form-description text), read back through the restricted instance reader.
//
//   auto* def = Create<TTBLDef>(nullptr);
//   def->LoadByKey(key);                       // ETBLDefNotFound when deleted
//   const TTBLCnvPack* pack = def->FindCnvPack(accCode, detCodes);
//   def->Free();
#pragma once

#include "platform/rtl/Exception.h"
#include "platform/ui/Collection.h"
#include "platform/ui/Component.h"
#include "platform/ui/Registry.h"

#include <QString>
#include <QStringList>

VIVUR_DECLARE_EXCEPTION(ETBLDefNotFound, Exception);

inline constexpr char STBLDefKind[] = "تعريف تراز آزمايشي";
inline constexpr char STBLDefClassName[] = "TTBLDef";
inline constexpr char STBLDefNotFound[] = "%s مورد نظر يافت نشد. احتمالا توسط كاربر ديگري حذف شده است.";
inline constexpr char STBLDefNotFoundQuery[] = "ins_Name, ins_Dfm from _orva_Instances where ins_Key = ?";

// The ways a part is taken.
enum TTBLAccApp : int { taaOperational = 0, taaGeneral = 1, taaLevel = 2, taaNone = 3 };
enum TTBLDetApp : int { tdaOperational = 0, tdaLevel = 1, tdaNone = 2 };

// The part mask: bit 0 the account, bit n detail level n.
using TTBLPartMask = int;
inline constexpr int TBLDetCount = 5;

struct TTBLChoice {
  int App = 0;
  int Level = 1;
};

class TTBLCnvPack : public TPersistent {
  VIVUR_CLASS(TTBLCnvPack)
 public:
  int AccApp = taaOperational, AccLevel = 1;
  int Det1App = tdaOperational, Det1Level = 1;
  int Det2App = tdaNone, Det2Level = 1;
  int Det3App = tdaNone, Det3Level = 1;
  int Det4App = tdaNone, Det4Level = 1;
  int Det5App = tdaNone, Det5Level = 1;

  void Assign(const TPersistent* source) override;
  TTBLChoice GetAccChoice() const { return {AccApp, AccLevel}; }
  // Detail level n (1 to 5); `choice` is left as it was for another n.
  void GetDetChoice(int n, TTBLChoice& choice) const;
  void SetDetChoice(int n, const TTBLChoice& choice);
  void AddUsedParts(TTBLPartMask& mask) const;
  // The rule list's text of what the pack takes ("اخذ تراز از: ...").
  QString GetContentText() const;
};

class TTBLRule : public TCollectionItem {
  VIVUR_CLASS(TTBLRule)
 public:
  explicit TTBLRule(TCollection* collection);
  ~TTBLRule() override;

  QString AccStCode, AccEndCode, AccCodePat;
  QString Det1StCode, Det1EndCode, Det1CodePat;
  QString Det2StCode, Det2EndCode, Det2CodePat;
  QString Det3StCode, Det3EndCode, Det3CodePat;
  QString Det4StCode, Det4EndCode, Det4CodePat;
  QString Det5StCode, Det5EndCode, Det5CodePat;
  TTBLCnvPack* CnvPack() const { return pack_; }

  void Assign(const TPersistent* source) override;
  // Detail level n's values; empty outside 1 to 5.
  QString GetDetStCode(int n) const;
  QString GetDetEndCode(int n) const;
  QString GetDetCodePat(int n) const;
  void SetDetCodes(int n, const QString& stCode, const QString& endCode, const QString& codePat);
  // The code within the range (ordinal string comparison; an empty end
  // does not restrict) and matching the pattern ('_' one, '%' any run).
  static bool CodeMatches(const QString& code, const QString& stCode, const QString& endCode,
                          const QString& pattern);
  // detCodes holds the five detail codes; a missing one is empty.
  bool Matches(const QString& accCode, const QStringList& detCodes) const;
  void AddUsedParts(TTBLPartMask& mask) const;
  QString GetCondText() const;
  QString GetContentText() const { return pack_->GetContentText(); }

 private:
  TTBLCnvPack* pack_;
};

class TTBLRules : public TOwnedCollection<TTBLRule> {
 public:
  explicit TTBLRules(TPersistent* owner) : TOwnedCollection<TTBLRule>(owner) {}
};

class TTBLDef : public TComponent {
  VIVUR_CLASS(TTBLDef)
 public:
  explicit TTBLDef(TComponent* owner);
  ~TTBLDef() override;

  // Not stored in the text: the instance's name and key.
  QString DefName;
  int DefKey = 0;
  TTBLCnvPack* CnvPack() const { return pack_; }
  TTBLRules* Rules() const { return rules_; }

  void Assign(const TPersistent* source) override;
  // Reads the stored instance; ETBLDefNotFound (this definition unchanged)
  // when the row is gone, EInstanceText when its text is refused.
  void LoadByKey(int key);
  // Fills the definition from a stored or exchanged text (the restricted
  // reader: only this class's own properties, no created components).
  void ReadDfmText(const QString& text);
  QString ToDfmText();
  void GetUsedParts(TTBLPartMask& mask) const;
  // The first matching rule's pack, else the default; owned by the definition.
  const TTBLCnvPack* FindCnvPack(const QString& accCode, const QStringList& detCodes) const;
  // The aliased select list ("tbl_AccKey = tr_AccKey, ...") and the column
  // list of the parts the calculator reads; both empty for an empty mask.
  void GetSelectLists(QString& selectList, QString& columnList) const;

 private:
  TTBLCnvPack* pack_;
  TTBLRules* rules_;
};
