/*
 * Shows facilities as a tree whose leaves are marked granted, denied or unset, and binds the marks
 * to two hex-coded set columns of a dataset row. Inwards, a data link's change loads grant_ or
 * deny_ from its column and ShowSets paints the leaves. Outwards, Mark puts the link into edit
 * mode, changes the leaves' pictures and flags the link, and UpdateFields later reads the pictures
 * back into the sets and writes both columns. Between those two steps the node pictures alone hold
 * the user's changes. Marking, loading and search rest on the same depth-first walk of the nodes
 * or on a subtree walk like it.
 */
#include "ui/main/users/UserFascFrame.h"

#include "client/FacilityCatalogue.h"
#include "client/TextFilters.h"
#include "client/ui/MessageDlg.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DB.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <vector>

VIVUR_DEFINE_CLASS(TUserFascFrame, TFrame, nullptr, [](auto&) {})
VIVUR_DEFINE_CLASS(TAccUserFascFrame, TUserFascFrame, nullptr, [](auto&) {})

namespace {

// kEnter is compared with a typed character, the other three with the key code of a key-down
// event.
constexpr quint16 kBack = 8, kEnter = 13, kSpace = 32, kDelete = 46;

// A state picture: a filled disc of the state's colour, or a folder.
QPixmap disc(const QColor& color, const QString& sign) {
  QPixmap p(16, 16);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(color.darker(140));
  g.setBrush(color);
  // With a pen one pixel wide, the half-pixel offsets make the outline cover whole pixels at the
  // extremes: from 2 to 14 in both directions.
  g.drawEllipse(QRectF(2.5, 2.5, 11, 11));
  g.setPen(Qt::white);
  QFont f = g.font();
  f.setPixelSize(10);
  f.setBold(true);
  g.setFont(f);
  g.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, sign);
  return p;
}

// Every node in the tree's linear order (depth first from each root).
std::vector<TTreeNode*> linearNodes(TTreeView* tree) {
  // An explicit stack replaces recursion. Roots are reversed and children pushed last to first, so
  // the first one is popped first. For a root A with children B and C, followed by a root D, the
  // result is A, B, C, D. The result is a snapshot of pointers, not to be used after nodes are
  // deleted.
  std::vector<TTreeNode*> out;
  std::vector<TTreeNode*> stack;
  for (TTreeNode* n = tree->Items()->GetFirstNode(); n; n = n->GetNextSibling())
    stack.push_back(n);
  std::reverse(stack.begin(), stack.end());
  while (!stack.empty()) {
    TTreeNode* n = stack.back();
    stack.pop_back();
    out.push_back(n);
    for (int i = n->Count() - 1; i >= 0; --i)
      stack.push_back(n->Item(i));
  }
  return out;
}

// Visits the node before its children. The callback must not add or delete nodes, as the loop
// counts them while it runs.
void forSubtree(TTreeNode* node, const std::function<void(TTreeNode*)>& f) {
  f(node);
  for (int i = 0; i < node->Count(); ++i)
    forSubtree(node->Item(i), f);
}

}  // namespace

TImageList* UserFascImages() {
  // Built on the first call and then shared by the frames. It has no owner and lives until the
  // program ends. The first call needs a running QApplication for the style's icons.
  static TImageList* images = [] {
    auto* l = Create<TImageList>(nullptr);
    l->SetName(QStringLiteral("imgl_UserFascTree"));
    const QPixmap folder = QApplication::style()->standardIcon(QStyle::SP_DirIcon).pixmap(16, 16);
    // The order of the Add calls is the meaning of the picture indexes: each position must match
    // the fi constant named beside it, since ShowSets, ReadTree and Mark use those constants as
    // indexes.
    l->Add(QApplication::style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(16, 16));  // fiRoot
    l->Add(folder);                                                                       // fiGroup
    l->Add(disc(QColor(0x2e, 0x8b, 0x3e), QStringLiteral("✓")));                          // fiGranted
    l->Add(disc(QColor(0xc0, 0x30, 0x30), QStringLiteral("✗")));                          // fiDenied
    l->Add(disc(QColor(0xa0, 0xa0, 0xa0), QString()));                                    // fiUnset
    return l;
  }();
  return images;
}

TUserFascFrame::TUserFascFrame(TComponent* owner, int elementCount)
    : TFrame(owner),
      grant_(elementCount),
      deny_(elementCount),
      grantLink_(std::make_unique<TFieldDataLink>()),
      denyLink_(std::make_unique<TFieldDataLink>()) {
  // Either link's request for data goes to the same UpdateFields, which writes both columns.
  grantLink_->OnDataChange = [this](TObject* s) { GrantFieldChanged(s); };
  grantLink_->OnUpdateData = [this](TObject* s) { UpdateFields(s); };
  denyLink_->OnDataChange = [this](TObject* s) { DenyFieldChanged(s); };
  denyLink_->OnUpdateData = [this](TObject* s) { UpdateFields(s); };
}

// The handlers go first, so that detaching the source cannot call back into a frame that is being
// torn down.
TUserFascFrame::~TUserFascFrame() {
  grantLink_->OnDataChange = nullptr;
  grantLink_->OnUpdateData = nullptr;
  denyLink_->OnDataChange = nullptr;
  denyLink_->OnUpdateData = nullptr;
  grantLink_->SetDataSource(nullptr);
  denyLink_->SetDataSource(nullptr);
}

void TUserFascFrame::AfterConstruction() {
  TFrame::AfterConstruction();
  SetBiDiMode(bdRightToLeft);
  SetBounds(0, 0, 460, 420);

  pnl_Top = Create<TPanel>(this);
  pnl_Top->SetName(QStringLiteral("pnl_Top"));
  pnl_Top->SetParent(this);
  pnl_Top->SetAlign(alTop);
  pnl_Top->SetHeight(52);
  pnl_Top->SetCaption(QString());
  auto* title = Create<TLabel>(this);
  title->SetName(QStringLiteral("lbl_Title"));
  title->SetParent(pnl_Top);
  title->SetCaption(u8("امكانات سيستم"));
  title->SetBounds(8, 4, 440, 16);
  lbl_SrchStr = Create<TLabel>(this);
  lbl_SrchStr->SetName(QStringLiteral("lbl_SrchStr"));
  lbl_SrchStr->SetParent(pnl_Top);
  lbl_SrchStr->SetCaption(u8("جستجو در امکانات: "));
  lbl_SrchStr->SetBounds(330, 27, 120, 16);
  edt_SrchStr = Create<TEdit>(this);
  edt_SrchStr->SetName(QStringLiteral("edt_SrchStr"));
  edt_SrchStr->SetParent(pnl_Top);
  edt_SrchStr->SetBounds(100, 24, 225, 22);
  edt_SrchStr->OnKeyPress = [this](TObject* s, QChar& k) { edt_SrchStrKeyPress(s, k); };
  auto findButton = [this](TSpeedButton*& b, const char* name, const char* hint, QStyle::StandardPixmap picture,
                           int left) {
    b = Create<TSpeedButton>(this);
    b->SetName(QString::fromLatin1(name));
    b->SetParent(pnl_Top);
    b->SetHint(u8(hint));
    b->SetShowHint(true);
    b->Glyph()->SetImage(QApplication::style()->standardIcon(picture).pixmap(16, 16).toImage());
    b->SetBounds(left, 24, 24, 22);
    // The three buttons share one handler, which tells them apart by the sender.
    b->OnClick = [this](TObject* s) { btn_FindFascClick(s); };
  };
  findButton(btn_FindNext, "btn_FindNext", "جستجوی بعدی", QStyle::SP_ArrowLeft, 70);
  findButton(btn_FindPrior, "btn_FindPrior", "جستجوی قبلی", QStyle::SP_ArrowRight, 44);
  findButton(btn_FindTop, "btn_FindTop", "جستجو از ابتدا", QStyle::SP_ArrowUp, 18);

  pnl_Footer = Create<TPanel>(this);
  pnl_Footer->SetName(QStringLiteral("pnl_Footer"));
  pnl_Footer->SetParent(this);
  pnl_Footer->SetAlign(alBottom);
  pnl_Footer->SetHeight(36);
  pnl_Footer->SetCaption(QString());
  auto button = [this](TButton*& b, const char* name, const char* caption, const char* hint, int left, int width) {
    b = Create<TButton>(this);
    b->SetName(QString::fromLatin1(name));
    b->SetParent(pnl_Footer);
    b->SetCaption(u8(caption));
    // An empty hint string means the button gets no hint.
    if (*hint) {
      b->SetHint(QString::fromLatin1(hint));
      b->SetShowHint(true);
    }
    b->SetBounds(left, 5, width, 26);
  };
  button(btn_Grant, "btn_Grant", "مجاز", "Space Bar", 388, 66);
  button(btn_Deny, "btn_Deny", "غيرمجاز", "Delete", 318, 66);
  button(btn_Revoke, "btn_Revoke", "تعيين نشده", "Back Space", 236, 78);
  button(btn_DenyList, "btn_DenyList", "ممانعتهاي ويژه", "", 136, 96);
  button(btn_OK, "btn_OK", "تصويب", "", 70, 62);
  button(btn_Cancel, "btn_Cancel", "لغو", "", 4, 62);
  btn_Grant->OnClick = [this](TObject* s) { btn_GrantClick(s); };
  btn_Deny->OnClick = [this](TObject* s) { btn_DenyClick(s); };
  btn_Revoke->OnClick = [this](TObject* s) { btn_RevokeClick(s); };

  trv_Fasc = Create<TTreeView>(this);
  trv_Fasc->SetName(QStringLiteral("trv_Fasc"));
  trv_Fasc->SetParent(this);
  trv_Fasc->SetAlign(alClient);
  trv_Fasc->SetReadOnly(true);
  // Search moves the selection while the focus is in the edit box, so the selection has to stay
  // visible without focus.
  trv_Fasc->SetHideSelection(false);
  trv_Fasc->SetImages(UserFascImages());
  trv_Fasc->OnKeyDown = [this](TObject* s, quint16& k, TShiftState sh) { trv_FascKeyDown(s, k, sh); };

  // BuildTree is virtual, so it is called here and not in the constructor, where a derived class's
  // version would not run yet. The catch keeps BeginUpdate and EndUpdate paired if it throws.
  trv_Fasc->Items()->BeginUpdate();
  try {
    BuildTree();
  } catch (...) {
    trv_Fasc->Items()->EndUpdate();
    throw;
  }
  trv_Fasc->Items()->EndUpdate();
  // The links may have loaded the sets before the tree existed, when ShowSets had nothing to
  // paint.
  ShowSets();
}

// ---- the tree's builders

TTreeNode* TUserFascFrame::AddRootGroup(const QString& caption) {
  // The node's Data holds a number cast to a pointer and must not be dereferenced: -1 marks a
  // group, 0 and above is a facility.
  TTreeNode* n = trv_Fasc->Items()->AddObject(nullptr, caption, reinterpret_cast<void*>(intptr_t(-1)));
  n->SetImageIndex(fiRoot);
  return n;
}

TTreeNode* TUserFascFrame::AddGroup(TTreeNode* parent, const QString& caption) {
  TTreeNode* n = trv_Fasc->Items()->AddChildObject(parent, caption, reinterpret_cast<void*>(intptr_t(-1)));
  n->SetImageIndex(fiGroup);
  return n;
}

TTreeNode* TUserFascFrame::AddFacility(TTreeNode* parent, const QString& caption, int facility) {
  TTreeNode* n = trv_Fasc->Items()->AddChildObject(parent, caption, reinterpret_cast<void*>(intptr_t(facility)));
  n->SetImageIndex(fiUnset);
  return n;
}

// Undoes the cast made by the Add methods: a facility stored as 12 comes back as 12. A null node
// gives -1, the same answer as a group.
int TUserFascFrame::NodeFacility(const TTreeNode* node) {
  return node ? int(reinterpret_cast<intptr_t>(node->Data)) : -1;
}

void TUserFascFrame::BuildTree() {}

void TAccUserFascFrame::BuildTree() {
  // The path of groups still open, outermost first, so a group's index in it is its level.
  std::vector<TTreeNode*> open;
  // A group closed without children is not shown.
  auto close = [&](size_t level) {
    // Closes from the deepest group up. A parent whose last child group was just deleted is
    // therefore empty when its own turn comes, and goes too.
    while (open.size() > level) {
      TTreeNode* g = open.back();
      open.pop_back();
      if (g->Count() == 0)
        g->Delete();
    }
  };
  for (const TFacilityTreeRow& r : AccFacilityTree()) {
    if (r.Facility < 0) {
      // A row of level L closes the open groups from L down, leaving its parent on top. After
      // groups of level 0 and 1, another group of level 1 closes the earlier one and becomes the
      // root's next child.
      close(size_t(r.Level));
      const QString caption = QString::fromUtf16(r.Caption);
      open.push_back(open.empty() ? AddRootGroup(caption) : AddGroup(open.back(), caption));
    } else {
      close(size_t(r.Level));
      // A facility row with no group open above it is left out of the tree.
      if (!open.empty())
        AddFacility(open.back(), GetFacilityName(r.Facility), r.Facility);
    }
  }
  // The last groups have no following row to close them, so the empty ones among them are removed
  // here.
  close(0);
}

// ---- sets and marks

void TUserFascFrame::ShowSets() {
  // The links can fire before AfterConstruction has created the tree; the sets are kept and
  // painted later.
  if (!trv_Fasc)
    return;
  for (TTreeNode* n : linearNodes(trv_Fasc)) {
    if (n->Level() == 0)
      n->SetImageIndex(fiRoot);
    else if (n->Count() > 0)
      n->SetImageIndex(fiGroup);
    else {
      const int f = NodeFacility(n);
      // Deny is tested first, so a facility found in both sets shows as denied.
      n->SetImageIndex(deny_.Contains(f) ? fiDenied : grant_.Contains(f) ? fiGranted : fiUnset);
    }
  }
}

// Changes the sets for the facilities in the tree and leaves the other numbers as they were
// loaded, so a facility the tree does not show keeps its state when the row is saved.
void TUserFascFrame::ReadTree() {
  if (!trv_Fasc)
    return;
  for (TTreeNode* n : linearNodes(trv_Fasc)) {
    const int f = NodeFacility(n);
    if (f < 0)
      continue;
    // Each state sets one set and clears the other, or clears both. If 5 was loaded in both sets,
    // its leaf shows denied, and reading it back leaves 5 in deny_ alone.
    switch (n->ImageIndex()) {
      case fiDenied:
        deny_.Include(f);
        grant_.Exclude(f);
        break;
      case fiGranted:
        grant_.Include(f);
        deny_.Exclude(f);
        break;
      case fiUnset:
        grant_.Exclude(f);
        deny_.Exclude(f);
        break;
      default: break;
    }
  }
}

// No field, as when no source or column name is set, means an empty set. The repaint takes the
// leaves from the sets, so marks not yet read back by ReadTree are lost at a reload.
void TUserFascFrame::GrantFieldChanged(TObject*) {
  TField* f = grantLink_->Field();
  if (f)
    grant_.FromHex(f->AsString());
  else
    grant_.Clear();
  ShowSets();
}

void TUserFascFrame::DenyFieldChanged(TObject*) {
  TField* f = denyLink_->Field();
  if (f)
    deny_.FromHex(f->AsString());
  else
    deny_.Clear();
  ShowSets();
}

// Both columns are written whichever link asked, because turning a denied leaf into a granted one
// changes both sets.
void TUserFascFrame::UpdateFields(TObject*) {
  ReadTree();
  // Copies: writing a column reloads its set through the link.
  const QString grant = grant_.ToHex(), deny = deny_.ToHex();
  if (TField* f = grantLink_->Field())
    f->SetAsString(grant);
  if (TField* f = denyLink_->Field())
    f->SetAsString(deny);
}

// Both links must share one source: Mark may put just one of them into edit mode before both
// columns are written, and DoExit looks at the grant link's dataset alone.
void TUserFascFrame::SetDataSource(TDataSource* source) {
  grantLink_->SetDataSource(source);
  denyLink_->SetDataSource(source);
}

void TUserFascFrame::SetGrantFieldName(const QString& name) { grantLink_->SetFieldName(name); }

void TUserFascFrame::SetDenyFieldName(const QString& name) { denyLink_->SetFieldName(name); }

// Expects a facility number of 0 or above, as -1 would match the first group. An unknown number
// leaves the selection as it is.
void TUserFascFrame::SelectFacility(int facility) {
  for (TTreeNode* n : linearNodes(trv_Fasc))
    if (NodeFacility(n) == facility) {
      trv_Fasc->SetSelected(n);
      n->MakeVisible();
      return;
    }
}

void TUserFascFrame::Mark(TMark mark) {
  // The destructor gives the focus back to the tree on every way out, including a refused
  // question, since a button click or the dialog may have taken it.
  struct Refocus {
    TTreeView* tree;
    ~Refocus() {
      if (tree->CanFocus())
        tree->SetFocus();
    }
  } refocus{trv_Fasc};
  TTreeNode* node = trv_Fasc->Selected();
  if (!node)
    return;
  // A node with children stands for its whole subtree, so the user is asked first; an answer other
  // than Yes changes nothing.
  if (node->Count() > 0) {
    const char* question = mark == TMark::Grant ? SFascGrantAll : mark == TMark::Deny ? SFascDenyAll : SFascRevokeAll;
    if (ShowMessageDlg(Format(u8(question), {node->Text()}), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
      return;
  }
  // The changed columns' links into edit mode; a row or column that cannot
  // be edited keeps its marks.
  auto edit = [](TFieldDataLink& link) { return link.CanModify() && link.Edit(); };
  // Edit mode has to come before the pictures change: a reload fired by entering it would repaint
  // the leaves from the sets and wipe marks made earlier. Revoke can take a facility out of either
  // set, so it needs both links.
  const bool editing = mark == TMark::Grant  ? edit(*grantLink_)
                       : mark == TMark::Deny ? edit(*denyLink_)
                                             : edit(*grantLink_) && edit(*denyLink_);
  if (!editing)
    return;
  const int to = mark == TMark::Grant ? fiGranted : mark == TMark::Deny ? fiDenied : fiUnset;
  forSubtree(node, [to](TTreeNode* n) {
    const int image = n->ImageIndex();
    // Root and folder pictures are passed over, so a group keeps its own picture while the leaves
    // below it change.
    if ((image == fiGranted || image == fiDenied || image == fiUnset) && image != to)
      n->SetImageIndex(to);
  });
  // The flag makes a link ask for its data when the record is saved. Grant flags the grant link,
  // Deny the deny link, Revoke both; one is enough for UpdateFields to write the two columns.
  if (mark != TMark::Deny)
    grantLink_->SetModified();
  if (mark != TMark::Grant)
    denyLink_->SetModified();
}

void TUserFascFrame::btn_GrantClick(TObject*) { Mark(TMark::Grant); }

void TUserFascFrame::btn_DenyClick(TObject*) { Mark(TMark::Deny); }

void TUserFascFrame::btn_RevokeClick(TObject*) { Mark(TMark::Revoke); }

void TUserFascFrame::trv_FascKeyDown(TObject*, quint16& key, TShiftState shift) {
  // The shift state is a bit set indexed by the enum's values. With Shift, Ctrl or Alt held, the
  // key is left to the tree.
  const TShiftState modifiers = (1u << ssShift) | (1u << ssCtrl) | (1u << ssAlt);
  if (shift & modifiers)
    return;
  const quint16 pressed = key;
  if (pressed != kSpace && pressed != kDelete && pressed != kBack)
    return;
  // Zero marks the key as handled, so the tree does not act on it as well; pressed keeps the value
  // for the choice below.
  key = 0;
  Mark(pressed == kSpace ? TMark::Grant : pressed == kDelete ? TMark::Deny : TMark::Revoke);
}

void TUserFascFrame::DoExit() {
  TDataSet* ds = grantLink_->DataSet();
  // Marks are written when the focus leaves the frame, but just while the row is being edited or
  // inserted, as a field cannot be assigned in browse state.
  if (ds && (ds->State() == TDataSetState::dsEdit || ds->State() == TDataSetState::dsInsert)) {
    try {
      UpdateFields(this);
    } catch (...) {
      // On failure the focus returns to the frame and the inherited exit is skipped, so the user
      // stays with the marks that could not be written.
      if (CanFocus())
        SetFocus();
      throw;
    }
  }
  TFrame::DoExit();
}

// ---- search

QString TUserFascFrame::NotFoundText(const QString& text) { return Format(u8(SFascNotFound), {text}); }

void TUserFascFrame::Find(int direction) {
  const std::vector<TTreeNode*> nodes = linearNodes(trv_Fasc);
  const QString text = edt_SrchStr->GetText();
  if (nodes.empty() || text.isEmpty())
    return;
  // Spaces become wildcards, so the words must occur in the typed order with anything between
  // them: "ab cd" gives "*AB*CD*". A ? or * typed by the user acts as a wildcard too.
  const QString mask = QLatin1Char('*') + text.toUpper().replace(QLatin1Char(' '), QLatin1Char('*')) + QLatin1Char('*');
  const auto at = std::find(nodes.begin(), nodes.end(), trv_Fasc->Selected());
  // Starts beside the selected node, so repeating a search moves on instead of finding the same
  // node: from index 4 it begins at 5 forwards or 3 backwards. With nothing selected it begins at
  // 0. The search does not wrap; at either end it reports that nothing was found and keeps the
  // selection.
  int i = at == nodes.end() ? 0 : int(at - nodes.begin()) + direction;
  for (; i >= 0 && i < int(nodes.size()); i += direction)
    if (MatchWildcard(NormalizePersianChars(nodes[size_t(i)]->Text()).toUpper(), mask, QLatin1Char('?'),
                      QLatin1Char('*'))) {
      trv_Fasc->SetSelected(nodes[size_t(i)]);
      nodes[size_t(i)]->MakeVisible();
      return;
    }
  ShowMessageDlg(NotFoundText(text), mtError, MsgBtn(mbOK));
}

void TUserFascFrame::btn_FindFascClick(TObject* sender) {
  // Find works relative to the selection, so a search from the top first moves it to the first
  // node, where it stays if nothing matches.
  if (sender == btn_FindTop) {
    if (TTreeNode* first = trv_Fasc->Items()->GetFirstNode())
      trv_Fasc->SetSelected(first);
  }
  Find(sender == btn_FindPrior ? -1 : 1);
}

void TUserFascFrame::edt_SrchStrKeyPress(TObject*, QChar& key) {
  if (key.unicode() != kEnter)
    return;
  // Clearing the character keeps Enter from reaching the edit box. The focus stays there, so
  // pressing Enter again goes to the next match.
  key = QChar();
  Find(1);
}
