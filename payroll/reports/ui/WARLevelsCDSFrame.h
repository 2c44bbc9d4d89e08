// The aggregated payroll reports' levels as the user edits them: the list
// of levels (inside the reports' dialogs and on the settings pages) and the
// dialog of one level.
//
//   f->LoadLevels(&levels, false);               // edits levels in place
//   TWARLevelDlg::EditLevel(level, false, false); // true on OK
#pragma once

#include "payroll/reports/ui/WARModel.h"
#include "ui/framework/LocalCDSFrame.h"

class TBitBtn;
class TButton;
class TCheckBox;
class TComboBox;
class TEdit;
class TLabel;
class TRadioGroup;
class TUpDown;
class TWARLevel;
class TWARLevels;

inline constexpr char SWARLevelDlgCaption[] = "محاوره تدوین یک سطح";
inline constexpr char SWARLevelNoEnumField[] = "فيلد معين کننده تعيين نشده است.";
inline constexpr char SWARLevelNotEnumField[] = "فيلد \"%s\" از نوع معين کننده نميباشد.";
inline constexpr char SWARLevelOULevelRange[] = "شماره \"سطح\" بايد بين يک و 20 باشد.";

class TWARLevelsCDSFrame : public TLocalCDSFrame {
  VIVUR_CLASS(TWARLevelsCDSFrame)
 public:
  explicit TWARLevelsCDSFrame(TComponent* owner);
  void AfterConstruction() override;

  bool FromTranses = false;
  // The level dialog offers no event field group (the settings page).
  bool NoEventGroup = false;

  // Edits the levels in place; not owned.
  void LoadLevels(TWARLevels* levels, bool fromTranses);

  void ItemToRecord(TCollectionItem* item) override;
  int EditItem(TCollectionItem* item, int nextState, int prevState) override;
  void CopyItem(TCollectionItem* source, TCollectionItem* item) override;

 private:
  TWARContext context_;
};

class TWARLevelDlg : public TForm {
  VIVUR_CLASS(TWARLevelDlg)
 public:
  explicit TWARLevelDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TLabel *lbl_LevelKind = nullptr, *lbl_EnumWFC = nullptr, *lbl_EnumField = nullptr, *lbl_OULevel = nullptr;
  TComboBox *cb_LevelKind = nullptr, *cb_EnumWFC = nullptr;
  TEdit *edt_EnumField = nullptr, *edt_OULevel = nullptr;
  TButton* btn_SelEnumField = nullptr;
  TRadioGroup* rg_OUMode = nullptr;
  TUpDown* ud_OULevel = nullptr;
  TCheckBox *cb_HideNulls = nullptr, *cb_HideKindStr = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  bool FromTranses = false;
  // The number of the chosen field in the chosen group; 0: none.
  int EnumFieldNum = 0;

  // The kinds and groups the variant offers, then the level's values.
  void Setup(bool fromTranses, bool noEventGroup);
  void LoadLevel(const TWARLevel& level);
  // Raises the first failed check's message.
  void CheckLevel();
  void StoreLevel(TWARLevel& level) const;
  int Kind() const;
  int EnumWFC() const;
  void UpdateControls();
  // The payroll field chooser over the group's determinants.
  void btn_SelEnumFieldClick();
  // The dialog over the level; stored on OK after the checks.
  static bool EditLevel(TWARLevel& level, bool fromTranses, bool noEventGroup);

 private:
  void showField();
  TWARContext context_;
};

// The settings pages' editor of the levels.
void RegisterWARLevelsEditor();
