// The screens of the tag definitions: the definitions dialog of one kind
// (line tags 1, account tags 0) with its list frame and exchange files, the
// dialog of one tag and the dialog of one pick-list entry. The dialogs work
// on copies: the application's definitions change only when a save has
// succeeded, before the definitions dialog closes.
#pragma once

#include "ui/framework/LocalCDSFrame.h"

#include <memory>

class TATTag;
class TATTags;
class TATTagsDef;
class TAccCltApp;
class TBitBtn;
class TCheckBox;
class TComboBox;
class TEdit;
class TLabel;
class TPanel;
class TSpeedButton;
class TValueListEditor;
class TZfdNumEdit;

inline constexpr int TagsDefFacility = 1240;
inline constexpr char SConfirmStoreTags[] = "تاييد ذخيرهسازي و اعمال تعاريف انجام شده.";
inline constexpr char SConfirmCancelTags[] = "تاييد انصراف از تعاريف انجام شده.";
inline constexpr char SDuplicateTagEntry[] = "شماره گزينه تکراري است.";

// The dialog of one pick-list entry: its number (above 0) and name.
class TATTagEditValuePickDlg : public TForm {
  VIVUR_CLASS(TATTagEditValuePickDlg)
 public:
  explicit TATTagEditValuePickDlg(TComponent* owner) : TForm(owner) {}
  QStringList DfmResources() const override;

  TLabel *lbl_Num = nullptr, *lbl_Name = nullptr;
  TZfdNumEdit* edt_Num = nullptr;
  TEdit* edt_Name = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  void FormCloseQuery(TObject* Sender, bool& CanClose);
  // The number passes as decimal text both ways.
  static int Execute(QString& num, QString& name);
};

// The dialog of one tag. An account tag that a line tag defines is shown
// read-only, naming that line tag.
class TATTagDlg : public TForm {
  VIVUR_CLASS(TATTagDlg)
 public:
  explicit TATTagDlg(TComponent* owner) : TForm(owner) {}
  QStringList DfmResources() const override;

  TLabel *Lbl_Tag = nullptr, *lbl_Desc = nullptr, *lbl_ValuePick = nullptr, *lbl_ParallelTagNum = nullptr,
         *lbl_Parallel = nullptr;
  TCheckBox *cb_Enabled = nullptr, *cb_IncludeNum = nullptr, *cb_IncludePickList = nullptr,
            *cb_PickListHasNumName = nullptr;
  TEdit* edt_Desc = nullptr;
  TValueListEditor* vle_ValuePick = nullptr;
  TSpeedButton *btn_Modify = nullptr, *btn_Add = nullptr, *btn_Delete = nullptr, *btn_Up = nullptr,
               *btn_Down = nullptr;
  TComboBox* cb_ParallelTagNum = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  // The tag numbered `num` of a kind, with the application's current
  // definitions for the parallel choice and the read-only rule.
  void LoadTag(const TATTag* tag, int num, bool isTrans, const TATTagsDef* current);
  void StoreTag(TATTag* tag) const;
  bool ReadOnly() const { return readOnly_; }
  // The refusal of OK for the entries shown, empty when they pass.
  QString CheckText() const;
  // Entries by row (1 = first): number and name; a number another row
  // holds is refused with the duplicate message and changes nothing.
  void AddEntry(const QString& num, const QString& name);
  void SetEntry(int row, const QString& num, const QString& name);
  void DeleteEntry(int row);
  void MoveEntry(int row, int by);
  int EntryCount() const;
  void UpdateControls();

  void cb_EnabledClick(TObject* Sender);
  void btn_AddClick(TObject* Sender);
  void btn_ModifyClick(TObject* Sender);
  void btn_DeleteClick(TObject* Sender);
  void btn_UpClick(TObject* Sender);
  void btn_DownClick(TObject* Sender);
  void FormKeyDown(TObject* Sender, quint16& Key, TShiftState Shift);
  void FormCloseQuery(TObject* Sender, bool& CanClose);

  static int Execute(TATTag* tag, int num, bool isTrans);

 private:
  bool readOnly_ = false, isTrans_ = false;
};

// The list of the tags of one kind, with the exchange files.
class TATTagsCDSFrame : public TLocalCDSFrame {
  VIVUR_CLASS(TATTagsCDSFrame)
 public:
  explicit TATTagsCDSFrame(TComponent* owner) : TLocalCDSFrame(owner) {}
  void AfterConstruction() override;

  int Kind = 0;
  void LoadTags(TATTags* tags, int kind);
  QString KindCaption() const;

  void ItemToRecord(TCollectionItem* item) override;
  int EditItem(TCollectionItem* item, int nextState, int prevState) override;

  // The exchange file of the tags shown, and reading one into them (after
  // the replace question; nothing stored until the dialog's OK).
  void SaveToFile(const QString& fileName);
  void LoadFromFile(const QString& fileName);
  void btn_OpenClick(TObject* Sender);
  void btn_SaveClick(TObject* Sender);
};

class TATTagsDefDlg : public TForm {
  VIVUR_CLASS(TATTagsDefDlg)
 public:
  explicit TATTagsDefDlg(TComponent* owner);
  ~TATTagsDefDlg() override;
  QStringList DfmResources() const override;
  void AfterConstruction() override;

  TATTagsCDSFrame* TagsFrame = nullptr;
  TPanel* pnl_Bottom = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  TATTags* WorkingTags() const { return working_.get(); }
  void LoadTags(int kind);
  // Saves the working tags with the application's other tags; the
  // application's definitions take them only when the save succeeded.
  void StoreTags();
  void FormCloseQuery(TObject* Sender, bool& CanClose);

  // Kind 1 line tags, 0 account tags; needs facility 1240. True when the
  // definitions were saved.
  static bool Execute(int kind);

 private:
  int kind_ = 0;
  TATTagsDef* ownerDef_ = nullptr;  // holds working_
  std::unique_ptr<TATTags> working_;
};
