/*
 * Edits a tree of setting nodes in which a choice node names the stored form definition or column
 * set to use, or is flagged as removed, either for one user or for the whole system. SetUserMode
 * loads the stored definitions and hands them to the frame, so it has to run before a node is
 * selected. When the selection moves, the frame saves its controls into the node being left and
 * loads the next one, so pending edits live in the nodes. StoreSysChoices or StoreUserChoices then
 * copies the nodes into the application's settings. Typed SMTP passwords go to the server in a
 * request of their own.
 */
#include "client/ui/OrvaSettingsDlg.h"

#include "client/BaseSettings.h"
#include "client/Settings.h"
#include "client/ui/MessageDlg.h"
#include "client/ui/OrvaCltApp.h"
#include "core/XMLUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/xml/DOMDocument.h"

#include <QGuiApplication>

// Outside any namespace: the resource's initialiser is a global function.
static void initSettingsFormResources() { Q_INIT_RESOURCE(clientforms); }

namespace {

QString osdFormText(const char* name) {
  // Registers the compiled-in resource before it is read, which Qt needs when the resource is
  // linked from a static library. Repeated calls do no harm.
  initSettingsFormResources();
  return DfmResourceText(QStringLiteral(":/clientforms/%1.dfm").arg(QLatin1String(name)));
}

// Visits the node, its later siblings and all their descendants, parents before children. A node
// of another class is skipped, but its children are still visited. A null node ends the recursion,
// so an empty tree needs no check.
void walk(TTreeNode* node, const std::function<void(TSettingNode&)>& f) {
  for (; node; node = node->GetNextSibling()) {
    if (auto* s = dynamic_cast<TSettingNode*>(node))
      f(*s);
    walk(node->GetFirstChild(), f);
  }
}

}  // namespace

// ---- TSettingNode

void TSettingNode::WriteSystemChoice(TBaseSettings& s) {
  // A group node matches neither kind and writes nothing, which lets StoreSysChoices pass in the
  // whole tree without filtering.
  if (NodeKind == SettingFormNode)
    s.SetSysFormDef(NodeDDKind, NodeDataNum, NodeRemoveFlag);
  else if (NodeKind == SettingMDNode)
    s.SetSysMDDef(NodeDDKind, NodeDataNum, NodeRemoveFlag);
}

void TSettingNode::WriteUserChoice(TBaseSettings& s) {
  if (NodeKind == SettingFormNode)
    s.SetUserFormDef(NodeDDKind, NodeDataNum, NodeRemoveFlag);
  else if (NodeKind == SettingMDNode)
    s.SetUserMDDef(NodeDDKind, NodeDataNum, NodeRemoveFlag);
}

// ---- TFormDefItem

VIVUR_DEFINE_CLASS(TFormDefItem, TCollectionItem, nullptr, [](TClassBuilder<TFormDefItem>& b) {
  b.Field("IsMD", TPropKind::Boolean, &TFormDefItem::IsMD).Def(0);
  b.Field("Kind", TPropKind::Integer, &TFormDefItem::Kind).Def(0);
  b.Field("Num", TPropKind::Integer, &TFormDefItem::Num).Def(0);
  b.Field("OrvaId", TPropKind::Integer, &TFormDefItem::OrvaId).Def(0);
  b.Field("Caption", TPropKind::WideString, &TFormDefItem::Caption);
})

// ---- TOrvaFormDefSettingFrame

VIVUR_DEFINE_CLASS(TOrvaFormDefSettingFrame, TFrame, CreatableFactory<TOrvaFormDefSettingFrame>(),
                   [](TClassBuilder<TOrvaFormDefSettingFrame>& b) {
                     using F = TOrvaFormDefSettingFrame;
                     b.MemberField("cb_Remove", &F::cb_Remove);
                     b.MemberField("lbl_FormDefs", &F::lbl_FormDefs);
                     b.MemberField("cb_FormDefs", &F::cb_FormDefs);
                     b.MemberField("btn_Zfd", &F::btn_Zfd);
                     b.MemberField("btn_Zpd", &F::btn_Zpd);
                     b.MemberField("btn_MD", &F::btn_MD);
                     b.Method("cb_RemoveClick", &F::cb_RemoveClick);
                     b.Method("btn_ZfdClick", &F::btn_ZfdClick);
                     b.Method("btn_ZpdClick", &F::btn_ZpdClick);
                     b.Method("btn_MDClick", &F::btn_MDClick);
                   })

QStringList TOrvaFormDefSettingFrame::DfmResources() const { return {osdFormText("TOrvaFormDefSettingFrame")}; }

// The list is borrowed: the dialog owns it and must outlive the frame's use of it. Until this is
// called, FillDefinitions leaves the combo box empty.
void TOrvaFormDefSettingFrame::Init(TFormDefItems* items, bool userMode) {
  items_ = items;
  userMode_ = userMode;
  cb_Remove->SetCaption(QString::fromUtf8(userMode ? SRemoveUserCaption : SRemoveSysCaption));
}

void TOrvaFormDefSettingFrame::SelectNode(TTreeNode* node) {
  // The controls still show the node being left, so they are saved before current_ moves on;
  // afterwards its edits would be lost.
  if (current_ && current_->IsChoice())
    SaveNode();
  auto* next = dynamic_cast<TSettingNode*>(node);
  if (next != current_ && next)
    current_ = next;
  // No selection, or a node of another class, clears current_, which hides the frame below.
  if (!next)
    current_ = nullptr;
  if (current_ && current_->IsChoice()) {
    FillDefinitions();
    LoadNode();
    // The designer buttons belong to system mode only. There a form node gets btn_Zfd, and a
    // column set node gets btn_Zpd and btn_MD.
    const bool sys = !userMode_;
    btn_Zfd->SetVisible(sys && current_->NodeKind == SettingFormNode);
    btn_Zpd->SetVisible(sys && current_->NodeKind == SettingMDNode);
    btn_MD->SetVisible(sys && current_->NodeKind == SettingMDNode);
    SetVisible(true);
  } else {
    SetVisible(false);
  }
}

void TOrvaFormDefSettingFrame::FillDefinitions() {
  cb_FormDefs->Items()->Clear();
  // shown_ runs parallel to the combo box: the same index gives a line's caption and its item.
  // SaveNode relies on this, so the two are cleared and filled together.
  shown_.clear();
  if (!current_ || !items_)
    return;
  const bool md = current_->NodeKind == SettingMDNode;
  int selected = -1;
  for (int i = 0; i < items_->Count(); ++i) {
    const TFormDefItem* item = items_->Items(i);
    if (item->IsMD != md || item->Kind != current_->NodeDDKind)
      continue;
    // A positive number is matched against Num, a negative one against OrvaId without its sign: 7
    // selects the item whose Num is 7, and -7 the one whose OrvaId is 7. Zero selects nothing, and
    // of several matches the first wins.
    const int n = current_->NodeDataNum;
    if (selected < 0 && ((n > 0 && item->Num == n) || (n < 0 && item->OrvaId == -n)))
      selected = int(shown_.size());
    shown_.push_back(item);
    cb_FormDefs->Items()->Add(item->Caption);
  }
  // A choice that matches no stored row selects nothing: the node keeps its
  // number unless the user picks a row.
  cb_FormDefs->SetItemIndex(selected);
}

void TOrvaFormDefSettingFrame::LoadNode() {
  if (!current_)
    return;
  cb_Remove->SetChecked(current_->NodeRemoveFlag);
  // Called directly so that the combo box is enabled or disabled to suit the flag just loaded,
  // whether or not setting the check box raises its click event.
  cb_RemoveClick(cb_Remove);
}

void TOrvaFormDefSettingFrame::SaveNode() {
  if (!current_ || !current_->IsChoice())
    return;
  current_->NodeRemoveFlag = cb_Remove->Checked();
  const int i = cb_FormDefs->ItemIndex();
  // With the remove flag set, or with no line selected (index -1), NodeDataNum keeps its value, so
  // clearing the flag later brings the earlier choice back. A selected line is stored by its Num,
  // also when the node came in with a negative number.
  if (!current_->NodeRemoveFlag && i >= 0 && i < int(shown_.size()))
    current_->NodeDataNum = shown_[size_t(i)]->Num;
}

// A hidden frame can be skipped because SelectNode fills the list again before showing it.
void TOrvaFormDefSettingFrame::RefreshIfVisible() {
  if (Visible())
    FillDefinitions();
}

void TOrvaFormDefSettingFrame::cb_RemoveClick(TObject*) {
  const bool own = !cb_Remove->Checked();
  lbl_FormDefs->SetEnabled(own);
  cb_FormDefs->SetEnabled(own);
}

// Finds the kind a designer opens with; false means it should not open. A plain click takes the
// current node's kind and needs a node. With Ctrl held, the user types the kind, starting from the
// current one or 0, so it works without a node too. Cancelling the prompt, or typing something
// that is not an integer, gives false.
bool TOrvaFormDefSettingFrame::designerKind(const char* caption, const char* prompt, int& kind) {
  kind = current_ ? current_->NodeDDKind : 0;
  if (!(QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier))
    return current_ != nullptr;
  QString text = QString::number(kind);
  if (!InputQueryDlg(QString::fromLatin1(caption), QString::fromLatin1(prompt), text))
    return false;
  return TryStrToInt(text.trimmed(), kind);
}

void TOrvaFormDefSettingFrame::btn_ZfdClick(TObject*) {
  RefreshNode();
  // Left unset here because designerKind assigns it before anything else, and it is read only when
  // that call returned true.
  int kind;
  if (OrvaCltApp() && designerKind("View Desired Zfd", "Zfd Kind: ", kind))
    OrvaCltApp()->ShowFormDefs(kind, current_ ? current_->NodeDataNum : 0);
}

void TOrvaFormDefSettingFrame::btn_ZpdClick(TObject*) {
  RefreshNode();
  int kind;
  if (OrvaCltApp() && designerKind("View Desired Zpd", "Zpd Kind: ", kind))
    OrvaCltApp()->ShowPrnTemplates(kind, current_ ? current_->NodeDataNum : 0);
}

void TOrvaFormDefSettingFrame::btn_MDClick(TObject*) {
  RefreshNode();
  int kind;
  if (OrvaCltApp() && designerKind("View Desired MD", "MD Kind: ", kind))
    OrvaCltApp()->ShowMDDefs(kind, current_ ? current_->NodeDataNum : 0);
}

// ---- TOrvaSettingsDlg

VIVUR_DEFINE_CLASS(TOrvaSettingsDlg, TForm, CreatableFactory<TOrvaSettingsDlg>(),
                   [](TClassBuilder<TOrvaSettingsDlg>& b) {
                     using D = TOrvaSettingsDlg;
                     b.MemberField("pnl_CltArea", &D::pnl_CltArea);
                     b.MemberField("trv_Settings", &D::trv_Settings);
                     b.MemberField("pnl_Frame", &D::pnl_Frame);
                     b.MemberField("FormDefsFrame", &D::FormDefsFrame);
                     b.MemberField("pnl_BottomUser", &D::pnl_BottomUser);
                     b.MemberField("btn_OKSaveUser", &D::btn_OKSaveUser);
                     b.MemberField("btn_OKUser", &D::btn_OKUser);
                     b.MemberField("btn_CancelUser", &D::btn_CancelUser);
                     b.MemberField("lbl_UserHelp", &D::lbl_UserHelp);
                     b.MemberField("pnl_BottomSys", &D::pnl_BottomSys);
                     b.MemberField("btn_OK", &D::btn_OK);
                     b.MemberField("btn_Cancel", &D::btn_Cancel);
                     b.Method("trv_SettingsChange", &D::trv_SettingsChange);
                     b.Method("trv_SettingsCreateNodeClass", &D::trv_SettingsCreateNodeClass);
                     b.Method("FormCloseQuery", &D::FormCloseQuery);
                     b.Method("FormActivate", &D::FormActivate);
                     b.Method("FormClose", &D::FormClose);
                     b.Method("btn_OKClick", &D::btn_OKClick);
                     b.Method("btn_CancelClick", &D::btn_CancelClick);
                   })

TOrvaSettingsDlg::TOrvaSettingsDlg(TComponent* owner) : TForm(owner) {
  // The form's text names the page's class.
  RegisterClass(TOrvaFormDefSettingFrame::StaticClassInfo());
}

TOrvaSettingsDlg::~TOrvaSettingsDlg() = default;

void TOrvaSettingsDlg::AfterConstruction() {
  TForm::AfterConstruction();
  // items_ exists only from this point on; LoadDefItems uses it without a null check.
  items_ = CreateDefItems();
}

QStringList TOrvaSettingsDlg::DfmResources() const { return {osdFormText("TOrvaSettingsDlg")}; }

std::unique_ptr<TFormDefItems> TOrvaSettingsDlg::CreateDefItems() { return std::make_unique<TFormDefItems>(); }

// Switches the dialog between its two uses. Besides the captions and the bottom panel, the flag
// decides in FormClose whether the form is hidden or freed.
void TOrvaSettingsDlg::SetUserMode(bool userMode) {
  userMode_ = userMode;
  LoadDefItems();
  FormDefsFrame->Init(items_.get(), userMode);
  lbl_UserHelp->SetCaption(QString::fromUtf8(SSettingsUserHelp1) + QStringLiteral("\r\r") +
                           QString::fromUtf8(SSettingsUserHelp2));
  pnl_BottomUser->SetVisible(userMode);
  pnl_BottomSys->SetVisible(!userMode);
  SetCaption(QString::fromUtf8(userMode ? SSettingsCaptionUser : SSettingsCaptionSys));
}

void TOrvaSettingsDlg::LoadDefItems() {
  // Emptied before the login check, so without a login the list is empty instead of showing
  // definitions from an earlier load.
  items_->Clear();
  TOrvaCltApp* app = OrvaCltApp();
  if (!app || !app->IsLoggedIn())
    return;
  TOrvaCDS* ds = app->ReqCDS();
  // Both queries must return kind, number, OrvaId and caption in that order, since the fields are
  // read by position below.
  const QString queries[] = {DefItemsQuery(false), DefItemsQuery(true)};
  try {
    // Forms first, then column sets: a kind's rows stay one run.
    for (const QString& sql : queries) {
      ds->Close();
      ds->CommandText = sql;
      ds->Open();
      for (ds->First(); !ds->Eof(); ds->Next()) {
        TFormDefItem* item = items_->Add();
        // sql is a reference into queries, so comparing addresses tells which query the row came
        // from. Looping by value would make this false for every row.
        item->IsMD = &sql == &queries[1];
        item->Kind = ds->Fields()[0]->AsInteger();
        item->Num = ds->Fields()[1]->AsInteger();
        item->OrvaId = ds->Fields()[2]->AsInteger();
        item->Caption = ds->Fields()[3]->AsString();
        if (item->OrvaId > 0)
          item->Caption += Format(QString::fromLatin1(SMakerIdSuffix), {item->OrvaId});
        // Runs while the data set is still on this row and after the common fields are set, so it
        // can read further columns and adjust the item.
        ReadDefItem(*item, *ds);
      }
    }
  } catch (...) {
    // The data set is the application's own and serves other requests too, so it is left closed
    // and without command text on failure as well as on success.
    ds->Close();
    ds->CommandText.clear();
    throw;
  }
  ds->Close();
  ds->CommandText.clear();
}

QString TOrvaSettingsDlg::DefItemsQuery(bool columnSets) const {
  return QString::fromLatin1(columnSets ? SMDDefsQuery : SFormDefsQuery);
}

void TOrvaSettingsDlg::RefreshDefs() {
  LoadDefItems();
  // Has to follow the reload: the frame's shown_ still points at items that LoadDefItems has just
  // cleared.
  FormDefsFrame->RefreshIfVisible();
}

TSettingNode* TOrvaSettingsDlg::AddRootNode(const QString& caption) { return AddGroupNode(nullptr, caption); }

TSettingNode* TOrvaSettingsDlg::AddGroupNode(TTreeNode* parent, const QString& caption) {
  // Kind and number are 0 because a group node carries no choice; selecting it hides the frame.
  return AddChoiceNode(parent, caption, 0, false, 0, SettingGroupNode);
}

TSettingNode* TOrvaSettingsDlg::AddChoiceNode(TTreeNode* parent, const QString& caption, int dataNum, bool removeFlag,
                                              int kind, int nodeKind) {
  // AddChild makes a TSettingNode because trv_SettingsCreateNodeClass supplies that class. The
  // tree must have that handler attached before nodes are added, as the fields below exist only in
  // TSettingNode.
  auto* node = dynamic_cast<TSettingNode*>(trv_Settings->Items()->AddChild(parent, caption));
  node->NodeDataNum = dataNum;
  node->NodeRemoveFlag = removeFlag;
  node->NodeDDKind = kind;
  node->NodeKind = nodeKind;
  return node;
}

void TOrvaSettingsDlg::trv_SettingsChange(TObject*, TTreeNode* node) { FormDefsFrame->SelectNode(node); }

void TOrvaSettingsDlg::trv_SettingsCreateNodeClass(TObject*, TTreeNodeClass& nodeClass) {
  nodeClass = [](TTreeNodes* owner) -> TTreeNode* { return new TSettingNode(owner); };
}

// Only the node on display needs saving, as the others were saved when the selection left them.
// The close flag is not touched, so this handler never blocks closing.
void TOrvaSettingsDlg::FormCloseQuery(TObject*, bool&) {
  if (ModalResult() != mrCancel)
    FormDefsFrame->SaveNode();
}

void TOrvaSettingsDlg::FormActivate(TObject*) {
  if (!DefsChanged)
    return;
  // Cleared before the reload, so a load that raises is not repeated at each later activation.
  DefsChanged = false;
  if (OrvaCltApp() && OrvaCltApp()->IsLoggedIn())
    RefreshDefs();
}

// In user mode the form is only hidden, so its nodes can still be read after closing, for example
// by StoreUserChoices. In system mode it is freed, and pointers to it must not be used after that.
void TOrvaSettingsDlg::FormClose(TObject*, TCloseAction& action) { action = userMode_ ? caHide : caFree; }

void TOrvaSettingsDlg::btn_CancelClick(TObject*) { Close(); }

void TOrvaSettingsDlg::btn_OKClick(TObject*) {
  // StoreSysChoices reads the nodes, not the controls, so the node on display must be saved first.
  // Closing comes last because it frees the form in system mode.
  FormDefsFrame->SaveNode();
  StoreSysChoices();
  Close();
}

void TOrvaSettingsDlg::forEachNode(const std::function<void(TSettingNode&)>& f) {
  walk(trv_Settings->Items()->GetFirstNode(), f);
}

void TOrvaSettingsDlg::StoreSysChoices() {
  TOrvaCltApp* app = OrvaCltApp();
  if (!app || !app->Settings)
    return;
  TBaseSettings& settings = *app->Settings;
  forEachNode([&](TSettingNode& n) { n.WriteSystemChoice(settings); });
  app->SaveSysSettings();
  // Only TSettings carries the SMTP password fields; with another settings class this part is
  // skipped.
  if (auto* acc = dynamic_cast<TSettings*>(&settings)) {
    TSmtpPasswordEdit& typed = acc->GetSysSettings()->SMTPPasswordEdit();
    // Sent only when edited, so an untouched field leaves the server's password as it is. The
    // typed text is forgotten after the request returns; if the request raises, the text is still
    // there for another try.
    if (typed.Changed()) {
      StoreSmtpPassword(*app, TSmtpScope::System, typed.Text());
      typed.Forget();
    }
  }
}

void TOrvaSettingsDlg::StoreUserChoices(bool permanent) {
  TOrvaCltApp* app = OrvaCltApp();
  if (!app || !app->Settings)
    return;
  TBaseSettings& settings = *app->Settings;
  forEachNode([&](TSettingNode& n) { n.WriteUserChoice(settings); });
  // Without permanent, the choices change only the settings in memory, and nothing is saved or
  // sent.
  if (!permanent)
    return;
  // Comes before both saves: if it raises, neither the settings nor the password is stored, while
  // the choices written above stay in memory.
  app->RequireIndependentUser(13);
  app->SaveUserSettings();
  if (auto* acc = dynamic_cast<TSettings*>(&settings)) {
    TSmtpPasswordEdit& typed = acc->SMTPPasswordEdit();
    if (typed.Changed()) {
      StoreSmtpPassword(*app, TSmtpScope::User, typed.Text());
      typed.Forget();
    }
  }
}

// ---- SMTP passwords on the server

namespace {

// Serves both asking and storing. A null password sends just the scope and changes nothing; any
// other pointer, even to an empty string, also sends the set mark and the text. The pointer thus
// keeps "only ask" apart from "store an empty password".
bool smtpRequest(TOrvaCltApp& app, TSmtpScope scope, const QString* password) {
  auto doc = app.CreateRequestDoc();
  const TDOMNode root = doc->documentElement();
  root.setAttribute(QString::fromLatin1(SmtpScopeAttr), int(scope));
  if (password) {
    root.setAttribute(QString::fromLatin1(SmtpSetAttr), 1);
    root.setAttribute(QString::fromLatin1(SmtpPasswordAttr), EscapeXMLText(*password));
  }
  app.SendRequest(SmtpPasswordRequest, *doc);
  // The reply is read from the same document after sending, so the root element is fetched again
  // instead of reusing the one taken for the request.
  return GetXMLAttrBool(doc->documentElement(), QString::fromLatin1(SmtpHasPasswordAttr));
}

}  // namespace

// The result is the reply's has-password flag, the same one HasSmtpPassword returns, and not a
// report on whether the new password was accepted.
bool StoreSmtpPassword(TOrvaCltApp& app, TSmtpScope scope, const QString& password) {
  return smtpRequest(app, scope, &password);
}

bool HasSmtpPassword(TOrvaCltApp& app, TSmtpScope scope) { return smtpRequest(app, scope, nullptr); }
