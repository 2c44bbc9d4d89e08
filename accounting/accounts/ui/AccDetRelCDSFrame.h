// The allowed detail accounts of an account: for each position 1 to 5 of a
// voucher line the list of details acceptable there, edited in a modal
// window opened by Ctrl+R of every account list. The lists stay pending in
// the dataset (the account's row and its five nested lists) until "ذخيره"
// or the closing question saves them; a detail is accepted only when it
// fits the account's department, which the server checks again.
//
//   ShowAccDetRel(accKey);   // the rights, the account, the modal window
#pragma once

#include "ui/framework/MasterCDSFrame.h"

class TAccDelLevelFrame;
class TAccDetRelCDSFrame;
class TBitBtn;
class TClientDataSet;
class TLabel;
class TPageControl;
class TPanel;
class TTabSheet;
class TZfdDBGrid;
class TZfdDBText;

inline constexpr char SAccDetRelAccNotFound[] = "حساب مورد نظر يافت نشد (يا حذف شده است)";
inline constexpr char SAccDetRelNoNext[] = "حساب \"بعدي\" وجود ندارد.";
inline constexpr char SAccDetRelNoPrev[] = "حساب \"قبلي\" وجود ندارد.";
inline constexpr char SAccDetRelDetGone[] = "تفصيلي انتخاب شده يافت نشد. احتمالا کاربر ديگري آنرا حذف کرده است.";
inline constexpr char SAccDetRelOtherDept[] = "تفصيلي مربوط به \"بخش\" ديگري است.";
inline constexpr char SAccDetRelDetCode[] = "\r\rكد: %s";
inline constexpr char SAccDetRelDeleteRow[] = "تاييد حذف سطر تحت مکان نما.";
inline constexpr char SAccDetRelPending[] =
    "نحوه ارتباط حساب با تفصيليها اصلاح شده است. آيا مايل به اعمال اصلاحات ميباشيد؟";
inline constexpr char SAccDetRelCopyConfirm[] = "تاييد کپي ارتباط با تفصيليها از حساب سرگروه.";

// One position's list: its grid and the commands that add, change and
// remove a detail of it.
class TAccDelLevelFrame : public TFrame {
  VIVUR_CLASS(TAccDelLevelFrame)
 public:
  explicit TAccDelLevelFrame(TComponent* owner);
  QStringList DfmResources() const override;
  void Loaded() override;

  TLabel* lbl_Detail = nullptr;
  TZfdDBGrid* grd_Det = nullptr;
  TBitBtn* btn_Add = nullptr;
  TBitBtn* btn_Delete = nullptr;
  TBitBtn* btn_Modify = nullptr;

  int Level = 0;
  bool AccDeptFree = true;
  int AccDept = 0;
  TAccDetRelCDSFrame* Owner = nullptr;

  // The nested dataset of the level (none before the data is open).
  TClientDataSet* LevelCDS() const;
  // Asks a detail from code; false when cancelled. Raises when the detail
  // is gone or belongs to another department than a bound account's.
  bool PickDet(QString& code, int& key, QString& name);
  void btn_AddClick(TObject* Sender);
  void btn_ModifyClick(TObject* Sender);
  void btn_DeleteClick(TObject* Sender);
  // Insert, Ctrl+Del and Shift+Enter, each only when its button is enabled.
  bool HandleKey(quint16 key, TShiftState shift);
};

// The five lists on their pages and the commands of the window.
class TAccDetRelFrame : public TFrame {
  VIVUR_CLASS(TAccDetRelFrame)
 public:
  explicit TAccDetRelFrame(TComponent* owner);
  QStringList DfmResources() const override;

  TPageControl* PageCtrlLevels = nullptr;
  TAccDelLevelFrame* Level1Frame = nullptr;
  TAccDelLevelFrame* Level2Frame = nullptr;
  TAccDelLevelFrame* Level3Frame = nullptr;
  TAccDelLevelFrame* Level4Frame = nullptr;
  TAccDelLevelFrame* Level5Frame = nullptr;
  TPanel* pnl_Bottom = nullptr;
  TBitBtn* btn_Ok = nullptr;
  TBitBtn* btn_CopyFromParent = nullptr;
  TBitBtn* btn_Cancel = nullptr;

  // Level n's frame (1 to 5).
  TAccDelLevelFrame* LevelFrame(int level) const;
  // The frame of the page shown.
  TAccDelLevelFrame* ActiveLevelFrame() const;
  void SetAccDept(bool deptFree, int dept);
};

class TAccDetRelCDSFrame : public TMasterCDSFrame {
  VIVUR_CLASS(TAccDetRelCDSFrame)
 public:
  // Owned by the main window, under its home frame (none in a test).
  explicit TAccDetRelCDSFrame(TParentForm* mainForm);
  QStringList DfmResources() const override;
  void AfterConstruction() override;

  TPanel* pnl_AccInf = nullptr;
  TZfdDBText* db_AccCode = nullptr;
  TZfdDBText* db_AccName = nullptr;
  TAccDetRelFrame* TheFrame = nullptr;

  int AccKey = 0;
  QString AccCode;
  int AccLevel = 0;

  // The rights and the account; the next open reads it.
  void SetAccount(int key);
  // The next or previous account of the same level the user may see.
  void GoAdjacent(bool next);
  // Adds the detail to the level's list unless it is there.
  void AddRelIfMissing(int level, int detKey, const QString& code, const QString& name);
  // Every list of the parent account added to this one's.
  void CopyFromParent();
  // Saves the account with its five lists, the window stays.
  void Save();
  // The account's row in edit state, so that the lists' changes go with it.
  void EditAccount();

  // ---- overrides and handlers ----
  void DoCreate() override;
  void DynCDSBeforeEdit(TDataSet* DataSet) override;
  void DynCDSBeforeInsert(TDataSet* DataSet) override;
  void DynCDSBeforeDelete(TDataSet* DataSet) override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  void DynCDSAfterOpen(TDataSet* DataSet);
  void LevelBeforeDelete(TDataSet* DataSet);
  void btn_JumpClick(TObject* Sender);

 private:
  void moveTo(int key);
  int parentKey_ = 0;
};

// Opens the account's allowed details modally; refused rights and a
// missing account end it after their message.
void ShowAccDetRel(int accKey);
// Makes ShowAccDetRel the command of Ctrl+R of the account lists.
void InstallAccDetRel();
