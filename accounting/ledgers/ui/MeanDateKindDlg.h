// The two dialogs that choose effective dates of mean-date worksheet lines:
// the priority of the five date kinds, asked at a drop and before a change
// of many marked lines, and the pick of one date of one line (the ellipsis
// of `mdl_EffDate`). A line's effective date is the first date of the
// priority list that the line has; the voucher date is always on the list.
//
//   TMeanDateKindList p;
//   if (TMeanDateKindDlg::Execute(true, marked, p))
//     kind = PickMeanDateKind(p, [&](int k) { return dateOfKind(k); });
#pragma once

#include "platform/rtl/DateTime.h"
#include "platform/ui/Forms.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

class TBitBtn;
class TCheckListBox;
class TDataSet;
class TLabel;
class TListBox;
class TSpeedButton;

inline constexpr char SMeanDateKindAddCaption[] = "افزودن سطر به کاربرگ";
inline constexpr char SMeanDateKindAddCount[] = "تاييد افزودن %d سطر به کاربرگ";
inline constexpr char SMeanDateKindEditCaption[] = "اصلاح يکباره تاريخ موثر";
inline constexpr char SMeanDateKindEditCount[] = "تاييد اصلاح يکباره تاريخ موثر در %d سطر";
inline constexpr char SMeanDateKindLabel[] = "اولويت تعيين تاريخ موثر";
inline constexpr char SEditEffDateCaption[] = "اصلاح تاريخ موثر در يک سطر";
inline constexpr char SEditEffDateLabel[] = "تاريخ موثر";

// Five entries in the user's order: a kind (0..4) when ticked, else -1.
using TMeanDateKindList = std::array<int, 5>;

// The first kind of the list whose date (given by dateOf) is not empty; -1
// when none.
int PickMeanDateKind(const TMeanDateKindList& priority, const std::function<TDateTime(int kind)>& dateOf);
// A line's date of a kind (0 when empty or when the line lacks the column).
TDateTime MeanDateOfKind(TDataSet* line, int kind);
// fn on every line, the controls off; the current line kept.
void ForEachLineKept(TDataSet* lines, const std::function<void()>& fn);

class TMeanDateKindDlg : public TForm {
  VIVUR_CLASS(TMeanDateKindDlg)
 public:
  explicit TMeanDateKindDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TLabel *lbl_Count = nullptr, *lbl_EffDateKind = nullptr;
  TCheckListBox* clb_EffDateKind = nullptr;
  TSpeedButton *btn_Up = nullptr, *btn_Down = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  // Add mode (a drop) or change mode, with the number of lines.
  void Prepare(bool addMode, int count);
  // The selected item one place up (-1) or down (1), with its tick, its
  // enabled state and its kind; it stays selected.
  void MoveSelected(int delta);
  TMeanDateKindList Priority() const;
  // The item at a place holds this kind.
  int KindAt(int i) const { return kinds_[size_t(i)]; }

  static bool Execute(bool addMode, int count, TMeanDateKindList& priority);

 private:
  std::array<int, 5> kinds_ = {0, 1, 2, 3, 4};
};

// One date a line offers: its kind and the date.
class TEffDateInf : public TObject {
 public:
  TEffDateInf(int kind, TDateTime date) : Kind(kind), Date(date) {}
  int Kind;
  TDateTime Date;
};

class TMeanDateEditEffDateDlg : public TForm {
  VIVUR_CLASS(TMeanDateEditEffDateDlg)
 public:
  explicit TMeanDateEditEffDateDlg(TComponent* owner) : TForm(owner) {}
  ~TMeanDateEditEffDateDlg() override;
  void AfterConstruction() override;

  TLabel* lbl_EffDate = nullptr;
  TListBox* lb_EffDate = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  // One item per non-empty date of the line, in kind order; the first
  // selected.
  void Fill(TDataSet* line);
  // The chosen item; none when the list is empty.
  const TEffDateInf* Chosen() const;

 private:
  std::vector<std::unique_ptr<TEffDateInf>> infs_;
};

// The one-line change: the date picked in the dialog becomes the line's
// effective date and its kind; the line is left in edit state. Nothing
// when the dataset has no record or the dialog is cancelled; a read-only
// dataset refuses with its own error.
void EditOneEffDate(TDataSet* lines);
