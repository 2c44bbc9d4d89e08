/*
 * Lets the user tick line tags and account tags in two lists and converts the ticks to and from
 * two bit masks. SetTagMasks refills both lists from the application's tag definitions and then
 * applies the masks; GetTagMasks reads the ticks back. The link between an item and its bit is the
 * tag number kept in the item's object slot, so list order and captions don't matter. A box under
 * each list ticks or clears all of its items at once.
 */
#include "accounting/breakdowns/ui/TagsAggFrame.h"

#include "client/ui/ATTagsDef.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdCheckListBox.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/Strings.h"
#include "ui/framework/DialogBuild.h"

VIVUR_DEFINE_CLASS(TTagsAggFrame, TFrame, CreatableFactory<TTagsAggFrame>(),
                   [](TClassBuilder<TTagsAggFrame>& b) { b.Method("cb_AllClick", &TTagsAggFrame::cb_AllClick); })

namespace {

// The object slot holds the tag number itself cast to a pointer, so it must never be dereferenced
// or freed.
int tagOfItem(const TCheckListBox* list, int i) { return int(reinterpret_cast<intptr_t>(list->Items()->Objects(i))); }

}  // namespace

void TTagsAggFrame::AfterConstruction() {
  TFrame::AfterConstruction();
  SetBiDiMode(bdRightToLeft);
  SetBounds(0, 0, 520, 400);
  lbl_TagsTitle = PlaceCaptioned<TLabel>(this, this, "lbl_TagsTitle", "تفکیک سطرهای گزارش با توجه برچسبها", 10, 8, 500);
  lbl_TagsDesc = PlaceControl<TLabel>(this, this, "lbl_TagsDesc", 10, 30, 500, 90);
  lbl_TagsDesc->SetWordWrap(true);
  lbl_TagsDesc->SetCaption(QString::fromUtf8(
      "میتوان ترتیبی داد که سطرهای گزارش با توجه به برچسبها تفکیک شوند. به این منظور کافی است برچسبهای مورد نظر را "
      "در دریچههای زیر علامتگذاری نمایید.\r\n\r\nاگر گزارش از حساب(های) عملیاتی تهیه شده باشد، تفکیک برحسب "
      "برچسبهای حساب تاثیری در محاسبات نخواهد داشت و صرفا منجر به بازنمایی برچسبها در سطرهای گزارش خواهد شد. البته "
      "برای بازنمایی برچسبها لازم است تا فرم گزارش به صورت مناسب و حاوی برچسبهای مورد نظر تعریف شود."));
  lbl_TransTags = PlaceCaptioned<TLabel>(this, this, "lbl_TransTags", "برچسبهای رخداد", 270, 128, 240);
  clb_TransTags = PlaceControl<TZfdCheckListBox>(this, this, "clb_TransTags", 270, 150, 240, 200);
  lbl_AccTags = PlaceCaptioned<TLabel>(this, this, "lbl_AccTags", "برچسبهای حساب", 10, 128, 240);
  clb_AccTags = PlaceControl<TZfdCheckListBox>(this, this, "clb_AccTags", 10, 150, 240, 200);
  // Iterates over the members' addresses so that one body can create both boxes and store each in
  // its own field.
  for (TCheckBox** box : {&cb_TransAll, &cb_AccAll}) {
    const bool trans = box == &cb_TransAll;
    *box = PlaceCaptioned<TCheckBox>(this, this, trans ? "cb_TransAll" : "cb_AccAll", "تمام موارد", trans ? 270 : 10,
                                     356, 240);
    (*box)->SetAllowGrayed(true);
    (*box)->SetState(cbGrayed);
    (*box)->OnClick = [this](TObject* s) { cb_AllClick(s); };
  }
}

// Sets every item, so ticks outside the mask are cleared too. A mask of 6 (binary 110) ticks tags
// 1 and 2 and unticks the rest. Tag numbers must fit the bits of an int.
void TTagsAggFrame::SetCheckedMask(TCheckListBox* list, int mask) {
  for (int i = 0; i < list->Items()->Count(); ++i)
    list->SetChecked(i, (mask & (1 << tagOfItem(list, i))) != 0);
}

int TTagsAggFrame::GetCheckedMask(const TCheckListBox* list) {
  int mask = 0;
  for (int i = 0; i < list->Items()->Count(); ++i)
    if (list->Checked(i))
      mask |= 1 << tagOfItem(list, i);
  return mask;
}

// The lists are emptied first, so repeated calls don't pile up items. Without an application or
// tag definitions they stay empty, and GetTagMasks then gives 0 for both.
void TTagsAggFrame::SetTagMasks(int transMask, int accMask) {
  TAccCltApp* app = AccCltApp();
  const TATTagsDef* def = app ? app->TagsDef() : nullptr;
  clb_TransTags->Items()->Clear();
  clb_AccTags->Items()->Clear();
  if (def) {
    def->TransTags()->FillEnabledList(clb_TransTags->Items(), -1);
    def->AccTags()->FillEnabledList(clb_AccTags->Items(), -1);
  }
  // Ticks belong to items, so the masks can be applied only once the lists are filled.
  SetCheckedMask(clb_TransTags, transMask);
  SetCheckedMask(clb_AccTags, accMask);
}

void TTagsAggFrame::GetTagMasks(int& transMask, int& accMask) const {
  transMask = GetCheckedMask(clb_TransTags);
  accMask = GetCheckedMask(clb_AccTags);
}

// Serves both boxes and tells them apart by the sender; a sender that is not a check box is
// ignored.
void TTagsAggFrame::cb_AllClick(TObject* Sender) {
  auto* box = dynamic_cast<TCheckBox*>(Sender);
  if (!box)
    return;
  TCheckListBox* list = box == cb_TransAll ? clb_TransTags : clb_AccTags;
  // The boxes have three states, and only the checked one ticks the items. Both unchecked and
  // grayed clear the whole list.
  const bool tick = box->State() == cbChecked;
  for (int i = 0; i < list->Items()->Count(); ++i)
    list->SetChecked(i, tick);
}
