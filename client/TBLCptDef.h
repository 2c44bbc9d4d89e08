// The concept definitions of detail levels and code patterns: names given
// to the government classification number, the government description and
// the detail levels, and the account-code patterns that assign them, the
// first matching pattern in list order deciding. One component holds the
// six lists; the application object keeps one instance for the run, read
// from the single stored instance of the class "TTBLCptDef".
//
// The model needs no screen, so the server reads the same classes when it
// checks a text before storing it (ReadTBLCptDefText). Reload and Save go
// through the application's requests (client/ui/TBLCptDefStore.cpp); the
// menu captions are the breakdown screens' (accounting/breakdowns/ui).
#pragma once

#include "platform/ui/Collection.h"
#include "platform/ui/Component.h"

#include <QString>
#include <memory>

class TMenuItem;
class TOrvaCltApp;
class TPopupMenu;

inline constexpr char STBLCptDefInstanceName[] = "Trial Bal Concepts Def";
inline constexpr char STBLCptDefUnreadable[] =
    "تعريف مفاهيم ذخيره شده (\"%s\") قابل خواندن نيست و تعاريف قبلي مفاهيم به کار ميروند.\r\r%s";
inline constexpr char STBLCptDefClassName[] = "TTBLCptDef";

class TTBLCpt : public TCollectionItem {
  VIVUR_CLASS(TTBLCpt)
 public:
  explicit TTBLCpt(TCollection* collection) : TCollectionItem(collection) {}
  void Assign(const TPersistent* source) override;
  int Num = 0;
  QString Desc;
};

class TTBLCpts : public TOwnedCollection<TTBLCpt> {
 public:
  explicit TTBLCpts(TPersistent* owner) : TOwnedCollection<TTBLCpt>(owner) {}
  TTBLCpt* GetItem(int index) const { return Items(index); }
  // The first concept of that number, or null.
  TTBLCpt* FindByNum(int num) const;
};

class TTBLGovCodeCptPat : public TCollectionItem {
  VIVUR_CLASS(TTBLGovCodeCptPat)
 public:
  explicit TTBLGovCodeCptPat(TCollection* collection) : TCollectionItem(collection) {}
  void Assign(const TPersistent* source) override;
  // '*' any run of characters, '?' one character.
  QString Pat;
  int CptNum = 0;
};

class TTBLGovCodeCptPats : public TOwnedCollection<TTBLGovCodeCptPat> {
 public:
  explicit TTBLGovCodeCptPats(TPersistent* owner) : TOwnedCollection<TTBLGovCodeCptPat>(owner) {}
  TTBLGovCodeCptPat* GetItem(int index) const { return Items(index); }
  // The first pattern in list order that is not empty and matches the
  // whole code; no specificity rule.
  TTBLGovCodeCptPat* FindPat(const QString& accCode) const;
  // Its concept number; 0 when none matches.
  int GetCptNumFor(const QString& accCode) const;
};

class TTBLDetCptPat : public TCollectionItem {
  VIVUR_CLASS(TTBLDetCptPat)
 public:
  explicit TTBLDetCptPat(TCollection* collection) : TCollectionItem(collection) {}
  void Assign(const TPersistent* source) override;
  // Level 1 to 5; 0 for another level.
  int GetCptNum(int level) const;
  // Another level changes nothing.
  void SetCptNum(int level, int num);
  QString Pat;
  int CptNum1 = 0, CptNum2 = 0, CptNum3 = 0, CptNum4 = 0, CptNum5 = 0;
};

class TTBLDetCptPats : public TOwnedCollection<TTBLDetCptPat> {
 public:
  explicit TTBLDetCptPats(TPersistent* owner) : TOwnedCollection<TTBLDetCptPat>(owner) {}
  TTBLDetCptPat* GetItem(int index) const { return Items(index); }
  // As TTBLGovCodeCptPats::FindPat; none for an empty code.
  TTBLDetCptPat* FindPat(const QString& accCode) const;
  // The lowest level whose concept is `cptNum` under the code's pattern; 0
  // when no pattern matches or no level carries it.
  int GetDetLevelFor(const QString& accCode, int cptNum) const;
};

class TTBLCptDef : public TComponent {
  VIVUR_CLASS(TTBLCptDef)
 public:
  explicit TTBLCptDef(TComponent* owner);
  ~TTBLCptDef() override;

  TTBLCpts* GovCodeCpts() const { return govCodeCpts_.get(); }
  TTBLGovCodeCptPats* GovCodeCptPats() const { return govCodeCptPats_.get(); }
  TTBLCpts* GovDescCpts() const { return govDescCpts_.get(); }
  TTBLGovCodeCptPats* GovDescCptPats() const { return govDescCptPats_.get(); }
  TTBLCpts* DetCpts() const { return detCpts_.get(); }
  TTBLDetCptPats* DetCptPats() const { return detCptPats_.get(); }

  void Assign(const TPersistent* source) override;
  void Clear();

  // Replaces the lists by the stored ones (all empty when none is stored).
  // A stored text that cannot be read leaves the lists as they were, is
  // logged and answers false (ReadFailure says why); a failed request
  // raises.
  bool Reload(TOrvaCltApp& app);
  // Stores the lists as the class's one instance; the server updates the
  // stored one when it exists, whoever saved it first.
  void Save(TOrvaCltApp& app);
  const QString& ReadFailure() const { return readFailure_; }

  // The breakdown items of a drill-down menu (mi_AccDet_n, mi_AccTransDet_n
  // at any depth) and the detail-level items right under a menu item (by
  // Tag), captioned with the concepts of the account's pattern.
  static void CaptionBreakdownMenu(const TTBLCptDef* def, const QString& accCode, TPopupMenu* menu);
  static void CaptionBreakdownSubMenu(const TTBLCptDef* def, const QString& accCode, TMenuItem* item);

  QString WriteText() const;

 private:
  std::unique_ptr<TTBLCpts> govCodeCpts_;
  std::unique_ptr<TTBLGovCodeCptPats> govCodeCptPats_;
  std::unique_ptr<TTBLCpts> govDescCpts_;
  std::unique_ptr<TTBLGovCodeCptPats> govDescCptPats_;
  std::unique_ptr<TTBLCpts> detCpts_;
  std::unique_ptr<TTBLDetCptPats> detCptPats_;
  QString readFailure_;
};

// Reads a stored text into `def` through a fresh definition: at most 60000
// characters, one object of the class TTBLCptDef and its items, nothing
// created, an unknown property refused. Raises EReadError (or the parser's
// error) without touching `def`.
void ReadTBLCptDefText(const QString& text, TTBLCptDef* def);
