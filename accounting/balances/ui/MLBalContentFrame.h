// The content pages of the grouped balances' dialogs. TBaseLBalContentFrame
// edits the code ranges of the account and the five details and the switch
// that hides rows without remainder (shared with the comprehensive trial
// balance and the balance by operation patterns); TMLBalContentFrame adds
// the ordered list of grouping levels (at most 16), each defined in the
// level dialog, and the group-heading switch.
//
//   frame->LoadFromParams(params);
//   frame->Validate();          // raises with the user's message
//   frame->SaveToParams(params);
#pragma once

#include "platform/ui/Forms.h"

#include <QList>
#include <array>

class TBaseLBalArtParams;
class TButton;
class TCheckBox;
class TLabel;
class TListBox;
class TMLBalArtParams;
class TZfdCodeEdit;

inline constexpr char SMLBalBadCodeRange[] = "کد \"%1\" شروع بايد كوچكتر يا مساوي کد خاتمه آن باشد.";
inline constexpr char SMLBalNoGroups[] = "نحوه گروهبندي تعيين نشده است.";
inline constexpr char SMLBalTooManyGroups[] = "نحوه گروهبندي بيش از 16 سطح دارد.";

class TBaseLBalContentFrame : public TFrame {
  VIVUR_CLASS(TBaseLBalContentFrame)
 public:
  explicit TBaseLBalContentFrame(TComponent* owner);

  // Row 0 the account, rows 1..5 the details: start, end and pattern.
  std::array<TZfdCodeEdit*, 6> StCodes{}, EndCodes{}, CodePats{};
  TCheckBox* cb_HideNoRems = nullptr;

  void LoadFromParams(const TBaseLBalArtParams& params);
  // A start after its end (ordinal order of the texts) is refused.
  void Validate() const;
  void SaveToParams(TBaseLBalArtParams& params) const;
  // The picker of the row's tree at the typed code.
  void CodeBtnClick(int row, TZfdCodeEdit* edit);
};

class TMLBalContentFrame : public TFrame {
  VIVUR_CLASS(TMLBalContentFrame)
 public:
  explicit TMLBalContentFrame(TComponent* owner);

  TListBox* lb_Groups = nullptr;
  TButton *btn_Up = nullptr, *bn_Down = nullptr, *btn_Delete = nullptr, *btn_Add = nullptr;
  TCheckBox* cb_AddNamePathTitle = nullptr;
  TBaseLBalContentFrame* BaseLBalContentFrame = nullptr;

  // The codes in list order.
  QList<int> Groups() const { return groups_; }
  void AddGroup(int code);

  virtual void Validate() const;
  virtual void SaveToParams(TMLBalArtParams& params) const;
  virtual void LoadFromParams(const TMLBalArtParams& params);

  void btn_UpClick(TObject* Sender);
  void bn_DownClick(TObject* Sender);
  void btn_DeleteClick(TObject* Sender);
  // A level from the level dialog, starting at the operational account.
  void btn_AddClick(TObject* Sender);

 private:
  void move(int by);
  QList<int> groups_;
};
