// The "برچسبها" page of the aggregating reports' dialogs: the line and
// account tags whose values split the report's rows. The choice travels as
// two masks (bit t for tag t); only enabled tags are offered, so a bit of a
// tag disabled since is dropped the next time the masks are read back.
//
//   f->SetTagMasks(transMask, accMask);   // load step
//   f->GetTagMasks(transMask, accMask);   // apply step
#pragma once

#include "platform/ui/Forms.h"

class TCheckBox;
class TLabel;
class TZfdCheckListBox;
class TCheckListBox;

inline constexpr char STagsAggNote[] = "توجه: گزارشهای فوق با توجه به برچسبهای حساب و رخداد ارائه خواهند شد";

class TTagsAggFrame : public TFrame {
  VIVUR_CLASS(TTagsAggFrame)
 public:
  explicit TTagsAggFrame(TComponent* owner) : TFrame(owner) {}
  void AfterConstruction() override;

  TLabel* lbl_TagsTitle = nullptr;
  TLabel* lbl_TagsDesc = nullptr;
  TLabel* lbl_TransTags = nullptr;
  TZfdCheckListBox* clb_TransTags = nullptr;
  TLabel* lbl_AccTags = nullptr;
  TZfdCheckListBox* clb_AccTags = nullptr;
  TCheckBox* cb_TransAll = nullptr;
  TCheckBox* cb_AccAll = nullptr;

  void SetTagMasks(int transMask, int accMask);
  void GetTagMasks(int& transMask, int& accMask) const;
  // Ticks the items whose tag number's bit is set; the OR of the ticked ones.
  static void SetCheckedMask(TCheckListBox* list, int mask);
  static int GetCheckedMask(const TCheckListBox* list);

  void cb_AllClick(TObject* Sender);
};
