// The dialogs of the stock-taking editor's count-column tools: fill a count
// series (TInvCntArtCopyColDlg), empty count series (TInvCntArtClearColDlg)
// and set empty final counts to zero (TInvCntArtFCNullToZeroDlg). Each only
// gathers the choices of the editor's mode and its marked rows; the editor
// sends them as one request and re-reads its lines.
//
//   TInvCntCopyColChoice c;
//   if (ExecInvCntArtCopyColDlg(mode, markedCount, c)) send(c.SrcCntNo, c.DstCntNo, c.SelectedOnly);
#pragma once

#include "platform/ui/Forms.h"

class TBitBtn;
class TCheckBox;
class TCheckListBox;
class TComboBox;
class TLabel;
class TRadioGroup;

inline constexpr char SInvCntCopySameSeries[] = "پر کردن يک سري شمارش با همان سري شمارش مجاز نميباشد.";
inline constexpr char SInvCntNoSeriesChosen[] = "هيچ يک از سريهاي شمارش انتخاب نشده است.";

struct TInvCntCopyColChoice {
  int SrcCntNo = 0;  // 0 the common value of the other counts, 1 to 3 a series
  int DstCntNo = 0;  // mode 0: 0 to 2 the first to third series; else 0 the final count
  bool SelectedOnly = false;
};

struct TInvCntClearColChoice {
  int CntsToNull = 0;  // 1, 2, 4 the first to third series, 8 the final count
  bool SelectedOnly = false;
};

class TInvCntArtCopyColDlg : public TForm {
  VIVUR_CLASS(TInvCntArtCopyColDlg)
 public:
  explicit TInvCntArtCopyColDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TLabel *lbl_DstCopyCnt = nullptr, *lbl_SrcCopyCnt = nullptr;
  TComboBox *cb_DstCopyCnt = nullptr, *cb_SrcCopyCnt = nullptr;
  TCheckBox* cb_SelectedOnly = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  void Prepare(int mode, int markedCount);
  TInvCntCopyColChoice Answers() const;
  void FormCloseQuery(TObject* Sender, bool& CanClose);

 private:
  int mode_ = 0;
};

class TInvCntArtClearColDlg : public TForm {
  VIVUR_CLASS(TInvCntArtClearColDlg)
 public:
  explicit TInvCntArtClearColDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TLabel* lbl_InvCnt = nullptr;
  TCheckListBox* cb_InvCnt = nullptr;
  TCheckBox* cb_SelectedOnly = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  void Prepare(int mode, int markedCount);
  TInvCntClearColChoice Answers() const;
  void FormCloseQuery(TObject* Sender, bool& CanClose);

 private:
  int mode_ = 0;
};

class TInvCntArtFCNullToZeroDlg : public TForm {
  VIVUR_CLASS(TInvCntArtFCNullToZeroDlg)
 public:
  explicit TInvCntArtFCNullToZeroDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TLabel *lbl_Explain1 = nullptr, *lbl_Explain2 = nullptr;
  TRadioGroup* rg_Operation = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  void Prepare(int markedCount);
  // Whether the marked rows were chosen.
  bool SelectedOnly() const;
};

// Each runs its dialog; true on OK with the choices.
bool ExecInvCntArtCopyColDlg(int mode, int markedCount, TInvCntCopyColChoice& choice);
bool ExecInvCntArtClearColDlg(int mode, int markedCount, TInvCntClearColChoice& choice);
bool ExecInvCntArtFCNullToZeroDlg(int markedCount, bool& selectedOnly);
