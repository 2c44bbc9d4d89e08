// The editors of a comprehensive trial balance definition, all in memory:
// the conversion pack frame (how each of the six parts is taken), the
// dialog of one rule (code ranges and patterns, and its own pack), the rule
// list and its dialog, and the definition dialog (name, default pack and the
// button to the rules). Only the stored-definition list writes to the
// database.
//
//   if (TTBLDefDlg::Execute(def)) store(def);
#pragma once

#include "platform/ui/Forms.h"
#include "ui/framework/LocalCDSFrame.h"

#include <array>

class TBaseLBalContentFrame;
class TBitBtn;
class TButton;
class TComboBox;
class TEdit;
class TLabel;
class TTBLCnvPack;
class TTBLDef;
class TTBLRule;
class TTBLRules;
class TZfdNumEdit;

inline constexpr char STBLLevelRange[] = "در صورت اخذ تراز از %s يک سطح خاص شماره \"سطح\" بايد بين يک و 20 باشد.";
inline constexpr char STBLDefNoName[] = "نام تعريف تراز آزمايشي تعيين نشده است.";
inline constexpr int TBLMaxLevel = 20;

class TTBLCnvPackFrame : public TFrame {
  VIVUR_CLASS(TTBLCnvPackFrame)
 public:
  explicit TTBLCnvPackFrame(TComponent* owner);

  TLabel *msg_TBLApp = nullptr, *msg_TBLLevel = nullptr;
  // Row 0 the account, rows 1..5 the details.
  std::array<TLabel*, 6> lbl_App{}, lbl_IPL{};
  std::array<TComboBox*, 6> cb_App{};
  std::array<TZfdNumEdit*, 6> edt_Level{};

  void LoadPack(const TTBLCnvPack* pack);
  // A part taken at a chosen level needs a level from 1 to 20.
  void CheckInput() const;
  void SavePack(TTBLCnvPack* pack) const;
  // The level edit and its label are enabled for "يک سطح خاص" only.
  void cb_AccAppChange(TObject* Sender);
  void cb_DetsAppChange(TObject* Sender);

 private:
  void enableLevel(int row);
};

class TTBLRuleDlg : public TForm {
  VIVUR_CLASS(TTBLRuleDlg)
 public:
  explicit TTBLRuleDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  // The code grid (edt_AccStCode ... edt_Det5CodePat) with its pickers.
  TBaseLBalContentFrame* Codes = nullptr;
  TTBLCnvPackFrame* PackFrame = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  static int Execute(TTBLRule* rule);
  void LoadRule(const TTBLRule* rule);
  void CheckInput() const;
  void SaveRule(TTBLRule* rule) const;
  void FormCloseQuery(TObject* Sender, bool& CanClose);
};

class TTBLRulesFrame : public TLocalCDSFrame {
  VIVUR_CLASS(TTBLRulesFrame)
 public:
  explicit TTBLRulesFrame(TComponent* owner) : TLocalCDSFrame(owner) {}
  void AfterConstruction() override;

  // The pack a new rule starts from; not owned.
  const TTBLCnvPack* CurrentPack = nullptr;

  void SetRules(TTBLRules* rules, const TTBLCnvPack* currentPack);
  void ItemToRecord(TCollectionItem* item) override;
  int EditItem(TCollectionItem* item, int nextState, int prevState) override;
};

class TTBLRulesDlg : public TForm {
  VIVUR_CLASS(TTBLRulesDlg)
 public:
  explicit TTBLRulesDlg(TComponent* owner) : TForm(owner) {}
  ~TTBLRulesDlg() override;
  void AfterConstruction() override;

  TTBLRulesFrame* RulesFrame = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;
  // The working copy the frame edits.
  TTBLRules* Rules = nullptr;

  // Edits a copy; on OK the copy replaces `rules`.
  static bool Execute(TTBLRules* rules, const TTBLCnvPack* currentPack);
  void LoadRules(const TTBLRules* rules, const TTBLCnvPack* pack);
  void SaveRules(TTBLRules* rules) const;
};

class TTBLDefDlg : public TForm {
  VIVUR_CLASS(TTBLDefDlg)
 public:
  explicit TTBLDefDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TLabel* lbl_DefName = nullptr;
  TEdit* edt_DefName = nullptr;
  TTBLCnvPackFrame* PackFrame = nullptr;
  TButton* btn_Rules = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;
  TTBLDef* Def = nullptr;

  static bool Execute(TTBLDef* def);
  void LoadDef(TTBLDef* def);
  void CheckInput() const;
  void SaveDef();
  // The rules of the edited definition, new ones starting from the pack as
  // the frame shows it now (saved or not).
  void btn_RulesClick(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);
};
