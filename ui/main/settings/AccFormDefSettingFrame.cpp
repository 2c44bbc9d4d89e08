/*
 * Lets a settings node choose its stored definition. A frame takes the selected tree node, fills
 * its lists with the matching rows, loads the node's choice into the controls and writes it back
 * when another node is selected. The combo boxes hold only captions, so a vector of item pointers
 * filled in step with each list turns an index back into a row; those pointers are good only while
 * the collection keeps its rows. Only the node's fields change here, not the settings. The
 * designer buttons save the node first and then open the definitions of its kind.
 */
#include "ui/main/settings/AccFormDefSettingFrame.h"

#include "client/ui/MessageDlg.h"
#include "client/ui/OrvaCltApp.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ExtCtrls.h"
#include "ui/main/MainForm.h"
#include "ui/main/settings/AccSettingsDlg.h"

#include <QGuiApplication>

namespace {

// The values index DesignerQueries and the button arrays of both frames, so all of them must keep
// this order.
enum TDesigner { dsZfd, dsZpd, dsMD };

struct TDesignerQuery {
  const char* Caption;
  const char* Prompt;
};
constexpr TDesignerQuery DesignerQueries[] = {
    {"View Desired Zfd", "Zfd Kind: "}, {"View Desired Zpd", "Zpd Kind: "}, {"View Desired MD", "MD Kind: "}};

// The kind a designer button opens: the node's, or while Ctrl and Shift are
// held one typed by hand; false when the typing was cancelled.
bool typedKind(TDesigner d, int& kind) {
  // Asks for the keys held at this moment, where keyboardModifiers would answer from the last
  // event handled.
  const auto held = QGuiApplication::queryKeyboardModifiers();
  if (!(held & Qt::ControlModifier) || !(held & Qt::ShiftModifier))
    return true;
  QString text = QString::number(kind);
  if (!InputQueryDlg(QString::fromLatin1(DesignerQueries[d].Caption), QString::fromLatin1(DesignerQueries[d].Prompt),
                     text))
    return false;
  // Text that is not a whole number answers false like a cancelled dialog, so nothing opens.
  return TryStrToInt(text.trimmed(), kind);
}

void openOfApp(TDesigner d, int kind) {
  TOrvaCltApp* app = OrvaCltApp();
  if (!app || !typedKind(d, kind))
    return;
  switch (d) {
    case dsZfd: app->ShowFormDefs(kind, 0); break;
    case dsZpd: app->ShowPrnTemplates(kind, 0); break;
    case dsMD: app->ShowMDDefs(kind, 0); break;
  }
}

}  // namespace

// ---- items

VIVUR_DEFINE_CLASS(TAccFormDefItem, TFormDefItem, nullptr, [](TClassBuilder<TAccFormDefItem>& b) {
  b.Field("WTransKindKey", TPropKind::Integer, &TAccFormDefItem::WTransKindKey).Def(0);
})

TAccFormDefItems::TAccFormDefItems() {
  // Makes the collection create TAccFormDefItem objects, which the static casts in Add and Items
  // rely on.
  SetItemClass(TAccFormDefItem::StaticClassInfo(),
               [](TCollection* c) -> TCollectionItem* { return new TAccFormDefItem(c); });
}

std::vector<const TAccFormDefItem*> FillDefList(TComboBox* list, const TFormDefItems* items, bool columnSets, int kind,
                                                int wTransKindKey, int num) {
  std::vector<const TAccFormDefItem*> shown;
  list->Items()->Clear();
  int selected = -1;
  for (int i = 0; items && i < items->Count(); ++i) {
    const auto* item = dynamic_cast<const TAccFormDefItem*>(items->Items(i));
    // An event kind of 0 lists only the ordinary rows, while one below 0 switches this part of the
    // filter off.
    if (!item || item->IsMD != columnSets || item->Kind != kind ||
        (wTransKindKey >= 0 && item->WTransKindKey != wTransKindKey))
      continue;
    // The index is taken before the row is pushed, so it is the row's own position. For example,
    // num 12 picks the row with Num 12, -12 the row whose OrvaId is 12, and 0 none; the first
    // match wins.
    if (selected < 0 && ((num > 0 && item->Num == num) || (num < 0 && item->OrvaId == -num)))
      selected = int(shown.size());
    shown.push_back(item);
    list->Items()->Add(item->Caption);
  }
  list->SetItemIndex(selected);
  return shown;
}

// ---- TAccDefFrameBase

void TAccDefFrameBase::SelectNode(TTreeNode* node) {
  // Saved before node_ changes, while the controls still hold the old node's values.
  if (node_ && IsOwnType(node_->PageId))
    SaveNode();
  auto* next = dynamic_cast<TAccSettingNode*>(node);
  // Selecting the current node again is a save and nothing more, which RefreshNode relies on.
  if (next && next == node_)
    return;
  node_ = next;
  if (node_ && IsOwnType(node_->PageId)) {
    // The lists come first, as filling them also selects the row of the node's number; LoadNode
    // then sets the check box and runs its click handler.
    FillDefinitions();
    LoadNode();
    ShowButtons(!UserMode());
    SetVisible(true);
  } else {
    SetVisible(false);
  }
}

// Goes through the early return of SelectNode, so its effect is to bring the controls' values into
// the current node.
void TAccDefFrameBase::RefreshNode() { SelectNode(node_); }

void TAccDefFrameBase::LoadNode() {
  if (!node_)
    return;
  cb_Remove->SetChecked(node_->FollowUpper);
  // Called outright, so that the dependent controls match the box even when its value did not
  // change.
  cb_RemoveClick(cb_Remove);
}

void TAccDefFrameBase::SaveNode() {
  if (!node_ || !IsOwnType(node_->PageId))
    return;
  node_->FollowUpper = cb_Remove->Checked();
  // The number is left as it was while the node follows the upper level or no row is selected. A
  // choice of -12, shown as the row with OrvaId 12 and, say, Num 5, is saved as 5.
  if (const int i = cb_FormDefs->ItemIndex(); !node_->FollowUpper && i >= 0 && i < int(shown_.size()))
    node_->DefNum = shown_[size_t(i)]->Num;
}

void TAccDefFrameBase::RefreshIfVisible() {
  // Called after the rows were read again: the refill replaces the kept item pointers and selects
  // by the number held in the node, not by the list's present selection.
  if (Visible() && node_ && IsOwnType(node_->PageId))
    FillDefinitions();
}

// ---- TAccFormDefSettingFrame

VIVUR_DEFINE_CLASS(TAccFormDefSettingFrame, TOrvaFormDefSettingFrame, CreatableFactory<TAccFormDefSettingFrame>(),
                   [](TClassBuilder<TAccFormDefSettingFrame>&) {})

void TAccFormDefSettingFrame::AfterConstruction() {
  TAccDefFrameBase::AfterConstruction();
  lbl_FormDefs->SetCaption(QString::fromUtf8("فرم گزارش ريالي"));
  const int top = cb_FormDefs->Top() + cb_FormDefs->Height() + 16;
  bvl_NF = new TBevel(this);
  bvl_NF->SetName(QStringLiteral("bvl_NF"));
  bvl_NF->SetParent(this);
  bvl_NF->SetShape(bsTopLine);
  bvl_NF->SetBounds(8, top, 460, 4);
  // The distance from a control of the first row to its twin in the second. With cb_Remove at 8
  // and the combo box ending at 60, top is 76 and shift 78, so the new check box lands at 86, 10
  // below the line.
  const int shift = top + 10 - cb_Remove->Top();
  auto below = [&](TControl* c, TControl* like) {
    c->SetParent(this);
    c->SetBounds(like->Left(), like->Top() + shift, like->Width(), like->Height());
  };
  cb_NFRemove = new TCheckBox(this);
  cb_NFRemove->SetName(QStringLiteral("cb_NFRemove"));
  below(cb_NFRemove, cb_Remove);
  cb_NFRemove->OnClick = [this](TObject* s) { cb_NFRemoveClick(s); };
  lbl_NFFormDefs = new TLabel(this);
  lbl_NFFormDefs->SetName(QStringLiteral("lbl_NFFormDefs"));
  lbl_NFFormDefs->SetCaption(QString::fromUtf8("فرم گزارش مقداري"));
  below(lbl_NFFormDefs, lbl_FormDefs);
  cb_NFFormDefs = new TComboBox(this);
  cb_NFFormDefs->SetName(QStringLiteral("cb_NFFormDefs"));
  cb_NFFormDefs->SetStyle(csDropDownList);
  below(cb_NFFormDefs, cb_FormDefs);
  // Pointers to members let the loop fill the three button fields; the order is that of TDesigner.
  TButton* TAccFormDefSettingFrame::*nf[] = {&TAccFormDefSettingFrame::btn_NFZfd, &TAccFormDefSettingFrame::btn_NFZpd,
                                             &TAccFormDefSettingFrame::btn_NFMD};
  TButton* first[] = {btn_Zfd, btn_Zpd, btn_MD};
  const char* names[] = {"btn_NFZfd", "btn_NFZpd", "btn_NFMD"};
  for (int d = dsZfd; d <= dsMD; ++d) {
    auto* b = new TButton(this);
    b->SetName(QString::fromLatin1(names[d]));
    b->SetCaption(first[d]->Caption());
    below(b, first[d]);
    this->*nf[d] = b;
    b->OnClick = [this, d](TObject* s) { openDesigner(s, d); };
    // The first row's buttons are taken over as well, so that both rows go through openDesigner,
    // which tells them apart by the sender.
    first[d]->OnClick = [this, d](TObject* s) { openDesigner(s, d); };
  }
}

void TAccFormDefSettingFrame::Init(TFormDefItems* items, bool userMode) {
  TAccDefFrameBase::Init(items, userMode);
  // Copied after the base's Init, so that the second box gets whatever caption the first has by
  // then.
  cb_NFRemove->SetCaption(cb_Remove->Caption());
}

void TAccFormDefSettingFrame::FillDefinitions() {
  if (!node_)
    return;
  const bool md = node_->PageId == DefPairedMDNode;
  // The -1 lists the rows of every event kind, since a paired node has none of its own.
  shown_ = FillDefList(cb_FormDefs, Items(), md, node_->Kind, -1, node_->DefNum);
  nfShown_ = FillDefList(cb_NFFormDefs, Items(), md, node_->NFKind, -1, node_->NFDefNum);
}

void TAccFormDefSettingFrame::LoadNode() {
  TAccDefFrameBase::LoadNode();
  if (!node_)
    return;
  cb_NFRemove->SetChecked(node_->NFFollowUpper);
  cb_NFRemoveClick(cb_NFRemove);
}

void TAccFormDefSettingFrame::SaveNode() {
  TAccDefFrameBase::SaveNode();
  if (!node_ || !IsOwnType(node_->PageId))
    return;
  node_->NFFollowUpper = cb_NFRemove->Checked();
  // The same rule as for the first row: NFDefNum changes only for a choice of its own with a row
  // selected.
  if (const int i = cb_NFFormDefs->ItemIndex(); !node_->NFFollowUpper && i >= 0 && i < int(nfShown_.size()))
    node_->NFDefNum = nfShown_[size_t(i)]->Num;
}

void TAccFormDefSettingFrame::cb_NFRemoveClick(TObject*) {
  const bool own = !cb_NFRemove->Checked();
  lbl_NFFormDefs->SetEnabled(own);
  cb_NFFormDefs->SetEnabled(own);
}

void TAccFormDefSettingFrame::ShowButtons(bool systemMode) {
  // Needs a current node; SelectNode calls this only after checking for one of the frame's own
  // types.
  const bool forms = node_->PageId == DefPairedFormNode;
  btn_Zfd->SetVisible(systemMode && forms);
  btn_NFZfd->SetVisible(systemMode && forms);
  for (TButton* b : {btn_Zpd, btn_MD, btn_NFZpd, btn_NFMD})
    b->SetVisible(systemMode && !forms);
}

void TAccFormDefSettingFrame::openDesigner(TObject* sender, int dialog) {
  // Saves the pending choice first, so that a later refill of the lists selects what the user had
  // picked.
  RefreshNode();
  if (!node_)
    return;
  const bool nfRow = sender == btn_NFZfd || sender == btn_NFZpd || sender == btn_NFMD;
  openOfApp(TDesigner(dialog), nfRow ? node_->NFKind : node_->Kind);
}

// ---- TWTRFormDefSettingFrame

VIVUR_DEFINE_CLASS(TWTRFormDefSettingFrame, TOrvaFormDefSettingFrame, CreatableFactory<TWTRFormDefSettingFrame>(),
                   [](TClassBuilder<TWTRFormDefSettingFrame>&) {})

void TWTRFormDefSettingFrame::AfterConstruction() {
  TAccDefFrameBase::AfterConstruction();
  TButton* buttons[] = {btn_Zfd, btn_Zpd, btn_MD};
  for (int d = dsZfd; d <= dsMD; ++d)
    buttons[d]->OnClick = [this, d](TObject*) {
      RefreshNode();
      // The main window is needed here rather than the application object, as its methods also
      // take the event kind.
      auto* main = dynamic_cast<TMainForm*>(TAccSettingsDlg::MainWindow);
      if (!node_ || !main)
        return;
      int kind = node_->Kind;
      if (!typedKind(TDesigner(d), kind))
        return;
      switch (d) {
        case dsZfd: main->ShowFormDefsOfKind(kind, node_->WTransKindKey); break;
        case dsZpd: main->ShowPrnTemplatesOfKind(kind, node_->WTransKindKey); break;
        case dsMD: main->ShowMDDefsOfKind(kind, node_->WTransKindKey); break;
      }
    };
}

void TWTRFormDefSettingFrame::FillDefinitions() {
  // Filters by the node's event kind, so rows made for other event kinds are not offered.
  if (node_)
    shown_ = FillDefList(cb_FormDefs, Items(), node_->PageId == DefWTRMDNode, node_->Kind, node_->WTransKindKey,
                         node_->DefNum);
}

void TWTRFormDefSettingFrame::ShowButtons(bool systemMode) {
  const bool forms = node_->PageId == DefWTRFormNode;
  btn_Zfd->SetVisible(systemMode && forms);
  btn_Zpd->SetVisible(systemMode && !forms);
  btn_MD->SetVisible(systemMode && !forms);
}
