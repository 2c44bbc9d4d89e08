/*
 * Builds a tool window with a searchable tree of the definitions that can be used in the current
 * designer. AfterConstruction creates the controls and fills the tree as its last step. Filling
 * adds the data set definitions recursively, then one more node with the virtual fields, and drops
 * entries that the usage test or the application object refuses. A search flattens the tree into a
 * list, walks it from the selected node and tests the node texts with a wildcard matcher. Showing
 * and closing keep a button of the owning command window in step.
 */
#include "designer/forms/ui/DataTree.h"

#include "client/TextFilters.h"
#include "client/ui/OrvaCltApp.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "designer/forms/ui/CmdForm.h"
#include "designer/forms/ui/DefDlg.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/ShowException.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QTreeWidgetItemIterator>

VIVUR_DEFINE_CLASS(TDataTreeForm, TForm, nullptr, [](auto&) {})

namespace {

QPixmap Picture(QStyle::StandardPixmap sp) { return QApplication::style()->standardIcon(sp).pixmap(16, 16); }

// The nodes in the order the tree shows them, at every level.
std::vector<TTreeNode*> AllNodes(TTreeView* tree) {
  // The iterator visits a parent before its children and also enters collapsed nodes, so a search
  // can find a node that is not visible at the moment.
  std::vector<TTreeNode*> out;
  for (QTreeWidgetItemIterator it(tree); *it; ++it)
    if (auto* n = dynamic_cast<TTreeNode*>(*it)) out.push_back(n);
  return out;
}

}  // namespace

// The text "ab cd" becomes "*AB*CD*", so the words must occur in this order with anything between
// them. An empty text would give "**", which is why btn_FindClick returns before it gets here with
// one.
QString DataTreeSearchPattern(const QString& text) {
  QString p = text.toUpper();
  for (QChar& c : p)
    if (c.isSpace()) c = u'*';
  return QLatin1Char('*') + p + QLatin1Char('*');
}

// The whole text must match, not a part of it. With text "ABCD" and pattern "*CD*" the first star
// is noted at 0, "A" and "B" fail against "C" and move mark to 1 and then 2, "CD" matches, and the
// last star is skipped at the end, which gives true.
bool WildcardMatches(const QString& text, const QString& pattern) {
  // Iterative matching with one back-tracking point per star.
  qsizetype t = 0, p = 0, star = -1, mark = 0;
  while (t < text.size()) {
    if (p < pattern.size() && (pattern[p] == u'?' || pattern[p] == text[t])) {
      ++t;
      ++p;
    } else if (p < pattern.size() && pattern[p] == u'*') {
      // The star is first taken as an empty run; star and mark remember where to resume if the
      // rest does not fit.
      star = p++;
      mark = t;
    } else if (star >= 0) {
      // Lets the latest star swallow one more character and tries the rest of the pattern again.
      // Because mark grows at each retry, the loop comes to an end.
      p = star + 1;
      t = ++mark;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == u'*') ++p;
  // The text is used up here, so anything left in the pattern other than stars means failure: "AB"
  // against the text "A" stops with p at 1 of 2.
  return p == pattern.size();
}

// IsPrint is settled here because AfterConstruction reads it to build the class panel and to
// choose the virtual fields.
TDataTreeForm::TDataTreeForm(TComponent* owner, TDataDef* dataDef)
    : TForm(owner), DataDef(dataDef), IsPrint(!dynamic_cast<TZfdCmdForm*>(owner)) {}

void TDataTreeForm::AfterConstruction() {
  TForm::AfterConstruction();
  SetCaption(DataDef ? DataDef->Desc() : u8(SDataTreeNoDataDef));
  SetBiDiMode(bdRightToLeft);
  SetBorderStyle(bsSizeToolWin);
  SetClientWidth(260);
  SetClientHeight(420);

  imgl_Data = Create<TImageList>(this);
  imgl_Data->SetName(QStringLiteral("imgl_Data"));
  // The pictures are added in the order of the dti constants, which are used as indexes into this
  // list.
  for (QStyle::StandardPixmap sp : {QStyle::SP_DirIcon, QStyle::SP_FileIcon, QStyle::SP_DirClosedIcon,
                                    QStyle::SP_FileLinkIcon})
    imgl_Data->Add(Picture(sp));

  auto* search = Create<TPanel>(this);
  search->SetName(QStringLiteral("pnl_Search"));
  search->SetParent(this);
  search->SetAlign(alTop);
  search->SetHeight(28);
  search->SetCaption(QString());
  lbl_SrchStr = Create<TLabel>(this);
  lbl_SrchStr->SetName(QStringLiteral("lbl_SrchStr"));
  lbl_SrchStr->SetParent(search);
  lbl_SrchStr->SetCaption(u8(" جستجو"));
  lbl_SrchStr->SetBounds(4, 6, 40, 16);
  edt_SrchStr = Create<TEdit>(this);
  edt_SrchStr->SetName(QStringLiteral("edt_SrchStr"));
  edt_SrchStr->SetParent(search);
  edt_SrchStr->SetBounds(48, 3, 130, 22);
  edt_SrchStr->OnKeyPress = [this](TObject*, QChar& key) {
    if (key == QChar(u'\r')) {
      // A null key marks Enter as handled, so the edit does not process it further.
      key = QChar();
      RunShowingException([&] { btn_FindClick(btn_FindNext); });
    }
  };
  // The three buttons land at 182, 207 and 232, and the last one ends at 256 within the client
  // width of 260.
  int left = 182;
  auto find = [&](const char* name, const char* hint) {
    auto* b = Create<TSpeedButton>(this);
    b->SetName(QString::fromLatin1(name));
    b->SetParent(search);
    b->SetHint(u8(hint));
    b->SetShowHint(true);
    b->SetBounds(left, 3, 24, 22);
    left += 25;
    // The handler captures only this, since left and search are locals that no longer exist when
    // the button is clicked.
    b->OnClick = [this](TObject* s) { RunShowingException([&] { btn_FindClick(s); }); };
    return b;
  };
  btn_FindNext = find("btn_FindNext", "جستجوی بعدی");
  btn_FindPrior = find("btn_FindPrior", "جستجوی قبلی");
  btn_FindTop = find("btn_FindTop", "جستجو از ابتدا");

  pnl_Edit = Create<TPanel>(this);
  pnl_Edit->SetName(QStringLiteral("pnl_Edit"));
  pnl_Edit->SetParent(this);
  pnl_Edit->SetAlign(alBottom);
  pnl_Edit->SetHeight(26);
  pnl_Edit->SetCaption(QString());
  cb_Edit = Create<TCheckBox>(this);
  cb_Edit->SetName(QStringLiteral("cb_Edit"));
  cb_Edit->SetParent(pnl_Edit);
  cb_Edit->SetCaption(u8("پس از ايجاد مولفه، محاوره اصلاح باز شود"));
  cb_Edit->SetBounds(4, 4, 250, 18);

  pnl_Class = Create<TPanel>(this);
  pnl_Class->SetName(QStringLiteral("pnl_Class"));
  pnl_Class->SetParent(this);
  pnl_Class->SetAlign(alBottom);
  pnl_Class->SetHeight(96);
  pnl_Class->SetCaption(QString());
  rg_Class = Create<TRadioGroup>(this);
  rg_Class->SetName(QStringLiteral("rg_Class"));
  rg_Class->SetParent(pnl_Class);
  rg_Class->SetAlign(alClient);
  rg_Class->SetCaption(u8(" در صورت عدم تشخيص نوع مولفه "));
  pnl_Class->SetVisible(!IsPrint);
  // In the print designer the hidden group gets no items, so its index stands for no choice there.
  if (!IsPrint) {
    const QString use = u8("از مولفه \"%1\" استفاده شود");
    rg_Class->Items()->Add(u8("در هر مورد، نوع مولفه پرسيده شود"));
    rg_Class->Items()->Add(use.arg(u8("بازنمايي متني فيلد")));
    rg_Class->Items()->Add(use.arg(u8("ويرايشگر يك سطري")));
    rg_Class->SetItemIndex(0);
  }

  trv_Data = Create<TTreeView>(this);
  trv_Data->SetName(QStringLiteral("trv_Data"));
  trv_Data->SetParent(this);
  trv_Data->SetAlign(alClient);
  trv_Data->SetReadOnly(true);
  trv_Data->SetMultiSelect(true);
  trv_Data->SetDragMode(dmAutomatic);
  trv_Data->SetImages(imgl_Data);
  Fill();
}

// Asks the owner's definition dialog at each call instead of keeping a copy, so a later Fill
// follows a change of the kind.
int TDataTreeForm::Kind() const {
  auto* cmd = dynamic_cast<TDsgnrCmdForm*>(Owner());
  return cmd && cmd->DefDlg ? cmd->DefDlg->GetKind() : -1;
}

bool TDataTreeForm::UsageFits(int usage) const {
  return usage != ducNone && !(IsPrint && usage == ducScrOnly) && !(!IsPrint && usage == ducPrnOnly);
}

// Can be called again, since it starts from an empty tree. The other-items node is added even
// without a data definition, because the application's virtual fields still go under it.
void TDataTreeForm::Fill() {
  trv_Data->Items()->Clear();
  if (DataDef && DataDef->_DataSetDef()) AddDataSetDef(nullptr, DataDef->_DataSetDef());
  TTreeNode* other = trv_Data->Items()->AddObject(nullptr, u8(SDataTreeOtherItems), nullptr);
  other->SetImageIndex(dtiOther);
  if (DataDef) AddVirtualFields(other, DataDef->VirtualFields());
  if (TOrvaCltApp* app = OrvaCltApp())
    AddVirtualFields(other, IsPrint ? app->PrnVirtualFields() : app->FormVirtualFields());
}

// A refused definition takes its whole branch with it: its fields are not added, and its details
// are not visited even if they would pass by themselves.
void TDataTreeForm::AddDataSetDef(TTreeNode* parent, TDataSetDef* def) {
  if (!UsageFits(def->UsageCtrl)) return;
  if (TOrvaCltApp* app = OrvaCltApp(); app && !app->IsComponentUsable(Kind(), def)) return;
  TTreeNode* node = parent ? trv_Data->Items()->AddChildObject(parent, def->Desc, static_cast<TObject*>(def))
                           : trv_Data->Items()->AddObject(nullptr, def->Desc, static_cast<TObject*>(def));
  node->SetImageIndex(dtiDataSet);
  // Fields go in before the detail definitions, so under a data set node its own fields stand
  // above its details.
  FillTree(node, def);
  for (int i = 0; i < def->DetailCount(); ++i) AddDataSetDef(node, def->GetDetailDef(i));
}

void TDataTreeForm::FillTree(TTreeNode* node, TDataSetDef* dataSetDef) {
  TOrvaCltApp* app = OrvaCltApp();
  TDDFields* fields = dataSetDef->Fields();
  for (int i = 0; i < fields->Count(); ++i) {
    TDDField* f = fields->GetItem(i);
    if (!f->Visible || !UsageFits(f->UsageCtrl)) continue;
    if (app && !app->IsFieldAllowed(Kind(), f)) continue;
    trv_Data->Items()->AddChildObject(node, f->Desc, static_cast<TObject*>(f))->SetImageIndex(dtiField);
  }
}

void TDataTreeForm::AddVirtualFields(TTreeNode* parent, const TVirtualFields* fields) {
  if (!fields) return;
  for (int i = 0; i < fields->Count(); ++i) {
    TVirtualField* v = fields->GetItem(i);
    if (!v->Visible || !UsageFits(v->UsageCtrl)) continue;
    trv_Data->Items()->AddChildObject(parent, v->Desc, static_cast<TObject*>(v))->SetImageIndex(dtiVirtual);
  }
}

bool TDataTreeForm::NodeMatches(TTreeNode* node, const QString& pattern) {
  // Node text and pattern must go through the same folding of letters and case, or texts that look
  // alike would not match. The order of the two foldings does not matter, as Arabic letters have
  // no case.
  return WildcardMatches(ArabicizeKafYeh(node->Text()).toUpper(), pattern);
}

void TDataTreeForm::btn_FindClick(TObject* sender) {
  const std::vector<TTreeNode*> nodes = AllNodes(trv_Data);
  const QString text = edt_SrchStr->GetText();
  if (nodes.empty() || text.isEmpty()) return;
  const QString pattern = ArabicizeKafYeh(DataTreeSearchPattern(text));
  // The selection moves to the first node even if the search then finds nothing.
  if (sender == btn_FindTop) trv_Data->SetSelected(nodes.front());
  const bool back = sender == btn_FindPrior;
  const auto at = std::find(nodes.begin(), nodes.end(), trv_Data->Selected());
  // With node 3 selected, next starts at 4 and prior at 2. Prior from the first node starts at -1,
  // so the loop does not run and the not-found exception follows. Without a selection both
  // directions start at 0.
  qsizetype i = at == nodes.end() ? 0 : (at - nodes.begin()) + (back ? -1 : 1);
  for (; i >= 0 && i < qsizetype(nodes.size()); i += back ? -1 : 1)
    if (NodeMatches(nodes[size_t(i)], pattern)) {
      // The tree allows several selected nodes, so the old selection is dropped before the found
      // one is set.
      trv_Data->clearSelection();
      trv_Data->SetSelected(nodes[size_t(i)]);
      return;
    }
  throw Exception(u8(SDataTreeNotFound).arg(text));
}

void TDataTreeForm::DoShow() {
  // The button shows as pressed while this window is open; an owner of another class has no such
  // button and is skipped.
  if (auto* cmd = dynamic_cast<TDsgnrCmdForm*>(Owner())) cmd->btn_DataTree->SetDown(true);
  TForm::DoShow();
}

void TDataTreeForm::DoClose(TCloseAction& action) {
  TForm::DoClose(action);
  if (auto* cmd = dynamic_cast<TDsgnrCmdForm*>(Owner())) cmd->btn_DataTree->SetDown(false);
}
