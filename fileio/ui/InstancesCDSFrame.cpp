/*
 * Lists the stored instances of one class and lets the user insert, edit, copy, reorder, delete,
 * export and import them. An instance's content travels as form text: it is read from the server,
 * turned into a component, edited through EditInstanceObject and written back as text. Inserts,
 * edits and copies go through the application object and are followed by a refresh, while moves
 * change ins_Order in the dataset itself. CurrentKey, 0 when there is no row, is the common test
 * before a row is acted on. A positive ins_OrvaId marks a built-in instance, which cannot be
 * deleted here and is edited only after a warning.
 */
#include "fileio/ui/InstancesCDSFrame.h"

#include "client/ui/MessageDlg.h"
#include "client/ui/OrvaCltApp.h"
#include "client/ui/OrvaImages.h"
#include "client/ui/OrvaInstance.h"
#include "client/ui/XMLFileDlg.h"
#include "controls/ZfdDBGrid.h"
#include "core/XMLUtils.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/InstancesDD_DM.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/DfmStream.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ToolBar.h"
#include "platform/xml/DOMDocument.h"

#include <QScopeGuard>
#include <memory>

VIVUR_DEFINE_CLASS(TInstancesCDSFrame, TMasterCDSFrame, nullptr, [](TClassBuilder<TInstancesCDSFrame>& b) {
  b.MemberField("dbg_Instances", &TInstancesCDSFrame::dbg_Instances);
})

namespace {

// An exchange file of one instance is small; one that is not is refused
// before it is parsed.
constexpr int64_t MaxInstanceFileSize = 4 * 1024 * 1024;
// The files SaveToXMLFile builds hold the instance text at the third level (root, _Ins, _Dfm),
// well within this depth.
constexpr int MaxInstanceFileDepth = 8;

TOrvaCltApp& app() {
  TOrvaCltApp* a = OrvaCltApp();
  if (!a)
    throw Exception(QStringLiteral("No application object"));
  return *a;
}

// Called while the constructor's base arguments are evaluated, so a missing module raises before
// any of the frame is built.
TDataDef* instancesDataDef() {
  if (!InstancesDD_DM)
    throw Exception(QStringLiteral("No stored-instances definition module"));
  return InstancesDD_DM->dd_Instances;
}

bool confirmed(const QString& text) {
  return ShowMessageDlg(text, mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes;
}

// Components are released through Free, and this deleter lets a unique_ptr do that on every way
// out, exceptions included.
struct FreeComponent {
  void operator()(TComponent* c) const {
    if (c)
      c->Free();
  }
};
using ComponentPtr = std::unique_ptr<TComponent, FreeComponent>;

}  // namespace

TInstancesCDSFrame::TInstancesCDSFrame(TComponent* owner, bool selectVisible, const QString& kindNoun,
                                       const QString& className, int ddId)
    : TMasterCDSFrame(owner, instancesDataDef(), app().DCOMConn(), nullptr, -1, nullptr, nullptr, 3, -1, -1, -1,
                      nullptr, true, false),
      KindNoun(kindNoun),
      InstanceClassName(className),
      SelectVisible(selectVisible),
      ListDDId(ddId) {
  // The class name is one of the program's own, never a user's text; a
  // quote in it would still only end the literal early, so it is doubled.
  QString literal = className;
  // Only the copy for the condition is doubled, so a'b becomes a''b there. InstanceClassName keeps
  // the plain name, which is what inserts and the class test of an import use.
  literal.replace(QLatin1Char('\''), QStringLiteral("''"));
  DynCDS->SetWhereStr(FormatV(QString::fromLatin1(SInstanceClassWhere), literal));
  // MoveInstance relies on this order: the row before or after the current one is the one to
  // exchange places with.
  DynCDS->SetOrderByStr(QStringLiteral("ins_Order"));
}

void TInstancesCDSFrame::OpenData() {
  // The list's id must be on the dataset before the base class opens it.
  DynCDS->SetDDId(ListDDId);
  TMasterCDSFrame::OpenData();
}

void TInstancesCDSFrame::AfterConstruction() {
  TMasterCDSFrame::AfterConstruction();
  // Navigation, grid editing, print, options and paging are not offered.
  for (TToolButton* b : {btn_Last, btn_Next, btn_Prev, btn_First, btn_Jump, btn_ClearField, btn_GridEdit, btn_View,
                         btn_CancelUpdates, btn_ApplyUpdates, btn_SaveAndNew, btn_Print, btn_Excel, btn_Options,
                         btn_LastPage, btn_NextPage, btn_PrevPage, btn_FirstPage})
    if (b)
      b->SetVisible(false);
  if (tb_Detail)
    tb_Detail->SetVisible(false);
  // The new buttons are owned by the frame, which their handlers capture, and are placed on the
  // master toolbar. A null hint leaves the button without one.
  auto add = [this](const char* name, const char* hint, std::function<void()> click) {
    auto* b = Create<TToolButton>(this);
    b->SetName(QString::fromLatin1(name));
    b->SetParent(tb_Master);
    if (hint)
      b->SetHint(u(hint));
    b->OnClick = [click = std::move(click)](TObject*) { click(); };
    return b;
  };
  btn_Select = add("btn_Select", SSelectRowHint, [this] { select(); });
  btn_Select->SetVisible(SelectVisible);
  btn_Up = add("btn_Up", SMoveUpHint, [this] { MoveInstance(true); });
  btn_Down = add("btn_Down", SMoveDownHint, [this] { MoveInstance(false); });
  Btn_Copy = add("Btn_Copy", SCopyRowHint, [this] { CopyInstance(); });
  btn_SaveXML = add("btn_SaveXML", SSaveXMLHint, [this] { saveXMLClick(); });
  btn_LoadXML = add("btn_LoadXML", nullptr, [this] { loadXMLClick(); });
  // Replaces the handler the edit button had, so that editing goes through the instance's own
  // dialog.
  btn_EditByDlg->OnClick = [this](TObject*) { EditInstance(); };
}

// The grid and its two columns are complete before the base DoCreate runs. InstancesDD_DM needs no
// test here, as the constructor has already raised if it was missing.
void TInstancesCDSFrame::DoCreate() {
  dbg_Instances = Create<TZfdDBGrid>(this);
  dbg_Instances->SetName(QStringLiteral("dbg_Instances"));
  dbg_Instances->SetDataSetDef(InstancesDD_DM->dsd_Instances);
  for (const char* name : {"ins_DisplayOrder", "ins_Name"})
    dbg_Instances->ZfdColumns(dbg_Instances->Columns()->Add()->Index())->SetDesignFieldName(QString::fromLatin1(name));
  dbg_Instances->SetParent(this);
  dbg_Instances->SetAlign(alClient);
  // Double-click follows the same choice as Enter in FrameKeyDown: select in a picker, edit
  // otherwise.
  dbg_Instances->OnDblClick = [this](TObject*) {
    if (SelectVisible && btn_Select->Enabled())
      select();
    else
      EditInstance();
  };
  DynCDS->RegisterFrame(this);
  TMasterCDSFrame::DoCreate();
}

int TInstancesCDSFrame::CurrentKey() {
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return 0;
  return DynCDS->FieldByName(QStringLiteral("ins_Key"))->AsInteger();
}

void TInstancesCDSFrame::UpdateOnIdle() {
  TMasterCDSFrame::UpdateOnIdle();
  // The added buttons exist only after AfterConstruction; an idle call before that must stop here.
  if (!btn_Up)
    return;
  btn_Up->SetEnabled(CanMove(true));
  btn_Down->SetEnabled(CanMove(false));
  const bool hasRow = CurrentKey() > 0;
  for (TToolButton* b : {btn_Select, Btn_Copy, btn_SaveXML, btn_EditByDlg})
    b->SetEnabled(hasRow);
}

bool TInstancesCDSFrame::CanMove(bool up) {
  if (CurrentKey() <= 0)
    return false;
  // The list is read whole (no paging), so the position is the row's place.
  return up ? DynCDS->RecNo() > 1 : DynCDS->RecNo() < DynCDS->RecordCount();
}

// Closes the modal list with mrOk; ShowModalAt then reads the key of the row it was left on.
void TInstancesCDSFrame::select() {
  if (CurrentKey() > 0)
    SetModalResult(mrOk);
}

// Inserts go through the server's request, never through the grid.
void TInstancesCDSFrame::DynCDSBeforeInsert(TDataSet*) { Abort(); }

void TInstancesCDSFrame::btn_InsertClick(TObject*) { InsertInstance(); }

// The tests run from right to built-in to question, so the user is asked only about a delete that
// may go ahead. Each refusal ends in Abort, which keeps the row.
void TInstancesCDSFrame::DynCDSBeforeDelete(TDataSet* DataSet) {
  TMasterCDSFrame::DynCDSBeforeDelete(DataSet);
  CheckEditRight();
  if (DynCDS->FieldByName(QStringLiteral("ins_OrvaId"))->AsInteger() > 0) {
    ShowMessageDlg(FormatV(u(SBuiltInNoDelete), KindNoun), mtError, MsgBtn(mbOK));
    Abort();
  }
  if (!confirmed(FormatV(u(SConfirmInstanceDelete), KindNoun)))
    Abort();
}

// Leaves the cursor on the row with the highest ins_Order, going to the last page first because
// Last works on the rows already fetched.
void TInstancesCDSFrame::refreshToLast() {
  RefreshData(false);
  DynCDS->GotoLastPage();
  DynCDS->Last();
}

// The caller owns the returned component. Until release, the local pointer frees it if
// ReadInstanceText raises on the text. Empty text is accepted and gives the object as
// CreateInstanceObject made it.
TComponent* TInstancesCDSFrame::readInstanceObject(const QString& dfm) {
  ComponentPtr object(CreateInstanceObject());
  if (!object)
    throw Exception(u(SXMLFileInvalid));
  if (!dfm.isEmpty())
    ReadInstanceText(dfm, object.get(), FormatV(u(SInstanceTextRefused), KindNoun));
  return object.release();
}

// Nothing reaches the server until the dialog is accepted; a null object or a cancel ends the call
// without a message.
void TInstancesCDSFrame::InsertInstance() {
  CheckEditRight();
  ComponentPtr object(CreateInstanceObject());
  if (!object)
    return;
  QString name = FormatV(u(SNewInstanceName), KindNoun);
  int userData = 0;
  if (!EditInstanceObject(object.get(), name, userData))
    return;
  TDfmWriter writer;
  const QString dfm = writer.WriteRoot(object.get(), nullptr);
  // The last argument is the built-in id, the place where an import passes the file's NId; 0 makes
  // this an ordinary instance that can be deleted.
  app().InsertInstance(0, name, InstanceClassName, dfm, userData, 0);
  if (AnnounceSave)
    ShowMessageDlg(FormatV(u(SInstanceSaved), KindNoun), mtInformation, MsgBtn(mbOK));
  refreshToLast();
}

void TInstancesCDSFrame::EditInstance() {
  const int key = CurrentKey();
  if (key <= 0)
    return;
  CheckEditRight();
  if (DynCDS->FieldByName(QStringLiteral("ins_OrvaId"))->AsInteger() > 0 &&
      !confirmed(Format(u(SBuiltInEditWarning), {KindNoun})))
    return;
  // The stored text is turned into an object before the dialog opens, so a text that is refused
  // raises here and the row stays as it was.
  ComponentPtr object(readInstanceObject(app().ReadInstanceDfm(KindNoun, key)));
  QString name = DynCDS->FieldByName(QStringLiteral("ins_Name"))->AsString();
  int userData = DynCDS->FieldByName(QStringLiteral("ins_UserData"))->AsInteger();
  if (!EditInstanceObject(object.get(), name, userData))
    return;
  TDfmWriter writer;
  app().UpdateInstance(key, 0, writer.WriteRoot(object.get(), nullptr), userData, name);
  if (AnnounceSave)
    ShowMessageDlg(FormatV(u(SInstanceSaved), KindNoun), mtInformation, MsgBtn(mbOK));
  RefreshData(false);
  // The refresh may leave the cursor elsewhere, so the edited row is found again by the key taken
  // at the start.
  DynCDS->Locate(QStringLiteral("ins_Key"), key);
}

void TInstancesCDSFrame::CopyInstance() {
  const int key = CurrentKey();
  if (key <= 0)
    return;
  CheckEditRight();
  if (!confirmed(FormatV(u(SConfirmInstanceCopy), KindNoun)))
    return;
  // The copy is made from the key alone; the instance's text is not read into the client.
  app().DuplicateInstance(key);
  refreshToLast();
}

// Exchanges the ins_Order values of two neighbours. If key 5 has order 2 and key 8 has order 3,
// moving key 5 down gives it 3 and gives key 8 the 2.
void TInstancesCDSFrame::MoveInstance(bool up) {
  if (!CanMove(up))
    return;
  CheckEditRight();
  TOrvaCDS* ds = DynCDS.get();
  const QString keyF = QStringLiteral("ins_Key"), orderF = QStringLiteral("ins_Order");
  const int key = ds->FieldByName(keyF)->AsInteger();
  const QVariant order = ds->FieldByName(orderF)->AsVariant();
  if (up)
    ds->Prior();
  else
    ds->Next();
  // Both keys and both orders are taken before the first write, because that write overwrites one
  // of the values and can re-sort the rows.
  const int otherKey = ds->FieldByName(keyF)->AsInteger();
  const QVariant otherOrder = ds->FieldByName(orderF)->AsVariant();
  // The grid is redrawn once both rows hold their new places.
  ds->DisableControls();
  // The guard switches the controls back on even when a write raises; otherwise the grid would
  // stay frozen.
  auto enable = qScopeGuard([ds] { ds->EnableControls(); });
  // Each row is found by key just before it is written, since the previous post may have moved the
  // cursor. A row that cannot be found raises instead of letting the value land on another row.
  auto write = [&](int rowKey, const QVariant& value) {
    if (!ds->Locate(keyF, rowKey))
      throw Exception(FormatV(u(SInstanceNotFound), KindNoun));
    ds->Edit();
    ds->FieldByName(orderF)->SetAsVariant(value);
    ds->Post();
  };
  write(key, otherOrder);
  write(otherKey, order);
  ds->Locate(keyF, key);
}

void TInstancesCDSFrame::SaveToXMLFile(const QString& fileName) {
  const int key = CurrentKey();
  if (key <= 0)
    return;
  const int cursor = Screen::Cursor();
  Screen::SetCursor(crHourGlass);
  // Puts back the cursor that was showing before, also when reading or saving raises.
  auto restore = qScopeGuard([cursor] { Screen::SetCursor(cursor); });
  const QString name = DynCDS->FieldByName(QStringLiteral("ins_Name"))->AsString();
  const int orvaId = DynCDS->FieldByName(QStringLiteral("ins_OrvaId"))->AsInteger();
  const int userData = DynCDS->FieldByName(QStringLiteral("ins_UserData"))->AsInteger();
  const QString dfm = app().ReadInstanceDfm(KindNoun, key);
  TDOMDocument doc;
  doc.loadXML(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r<_VQXML/>"));
  const TDOMNode root = doc.documentElement();
  app().WriteXMLFileHeader(root, QString());
  root.setAttribute(l1("Desc"), EscapeXMLText(FormatV(u(SInstanceFileDesc), KindNoun, name)));
  const TDOMNode ins = doc.createElement(l1("_Ins"));
  if (!name.isEmpty())
    ins.setAttribute(l1("Name"), EscapeXMLText(name));
  // The built-in id goes into the file only when there is one; LoadFromXMLFile uses it to find the
  // instance to replace.
  if (orvaId > 0)
    ins.setAttribute(l1("NId"), orvaId);
  if (userData > 0)
    ins.setAttribute(l1("UData"), userData);
  ins.setAttribute(l1("Class"), EscapeXMLText(InstanceClassName));
  ins.setAttribute(l1("IsRoot"), 1);
  if (!dfm.isEmpty()) {
    const TDOMNode text = doc.createElement(l1("_Dfm"));
    text.setText(dfm);
    ins.appendChild(text);
  }
  root.appendChild(ins);
  doc.save(fileName);
}

// Every refusal comes before the question, and nothing is written before the user agrees. The file
// must belong to this application, carry a name and hold the class this list shows.
void TInstancesCDSFrame::LoadFromXMLFile(const QString& fileName) {
  CheckEditRight();
  const int cursor = Screen::Cursor();
  Screen::SetCursor(crHourGlass);
  auto restore = qScopeGuard([cursor] { Screen::SetCursor(cursor); });
  TDOMDocument doc;
  // The limits must be set before load, as they bound the parsing itself.
  doc.setLimits(TDOMLimits{MaxInstanceFileSize, MaxInstanceFileDepth});
  // A failed load gives an empty node, so an unreadable file and one without _Ins end in the same
  // error.
  const TDOMNode root = doc.load(fileName) ? doc.documentElement() : TDOMNode();
  const TDOMNode ins = root ? root.selectSingleNode(l1("_Ins")) : TDOMNode();
  if (!ins)
    throw Exception(u(SXMLFileInvalid));
  if (GetXMLAttrInt(root, l1("AppId")) != app().AppId)
    throw Exception(u(SXMLFileOtherApp));
  const QString name = GetXMLAttrStr(ins, l1("Name"));
  if (name.isEmpty())
    throw Exception(FormatV(u(SXMLFileNoName), KindNoun));
  // This text is stored just as it was read. The object built from it below is dropped at once; it
  // is made only so that a text that does not fit raises.
  const QString dfm = GetXMLNodeText(ins, l1("_Dfm"));
  const int orvaId = GetXMLAttrInt(ins, l1("NId"));
  const int userData = GetXMLAttrInt(ins, l1("UData"));
  if (GetXMLAttrStr(ins, l1("Class")) != InstanceClassName)
    throw Exception(FormatV(u(SXMLFileOtherClass), KindNoun));
  // The text is outside input: only the class's own published parts pass.
  ComponentPtr(readInstanceObject(dfm));
  QString foundClass;
  int foundKey = 0;
  // The lookup runs only for a positive id. With NId 12 in the file and key 40 found under it, row
  // 40 is updated; with no match, a new instance is inserted that carries 12.
  const bool found = orvaId > 0 && app().FindInstanceByOrvaId(orvaId, foundClass, foundKey);
  // An id already held by another class stops the import, since replacing would put this class's
  // text into that instance.
  if (found && foundClass != InstanceClassName)
    throw Exception(Format(u(SOrvaIdOfOtherClass), {orvaId, KindNoun}));
  if (found) {
    if (!confirmed(FormatV(u(SConfirmReplaceFromXML), KindNoun, name)))
      return;
    app().UpdateInstance(foundKey, 0, dfm, userData, name);
  } else {
    if (!confirmed(FormatV(u(SConfirmLoadFromXML), KindNoun, name)))
      return;
    app().InsertInstance(0, name, InstanceClassName, dfm, userData, orvaId);
  }
  RefreshData(false);
}

void TInstancesCDSFrame::saveXMLClick() {
  if (CurrentKey() <= 0)
    return;
  QString fileName;
  if (ExecuteXMLFileDlg(fileName, TXMLFileDlgKind::Save, {}, [](const QString& f) { ShowXMLPreview(f); }))
    SaveToXMLFile(fileName);
}

void TInstancesCDSFrame::loadXMLClick() {
  // Tested here so that a user without the right is not asked for a file; LoadFromXMLFile tests
  // again for calls that come without the dialog.
  CheckEditRight();
  QString fileName;
  if (ExecuteXMLFileDlg(fileName, TXMLFileDlgKind::Open, {}, [](const QString& f) { ShowXMLPreview(f); }))
    LoadFromXMLFile(fileName);
}

// A key that is handled is set to 0 so that it is not processed again; the others go to the base
// class. The moves ask only for Ctrl, so Ctrl+Shift+Up moves as well, while Insert and Enter need
// all three modifiers up.
void TInstancesCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  const bool ctrl = shift & (1u << ssCtrl);
  const bool plain = !(shift & ((1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt)));
  if (ctrl && (key == 38 || key == 40)) {  // Ctrl+Up, Ctrl+Down
    MoveInstance(key == 38);
    key = 0;
    return;
  }
  if (plain && key == 45) {  // Insert
    InsertInstance();
    key = 0;
    return;
  }
  if (plain && key == 13) {  // Enter
    if (SelectVisible && btn_Select->Visible() && btn_Select->Enabled())
      select();
    else
      EditInstance();
    key = 0;
    return;
  }
  TMasterCDSFrame::FrameKeyDown(key, shift);
}

// The key works both ways: a positive one picks the row to start on, and on return it holds the
// current row's key, or 0 for an empty list. It is set after a cancel too, so the caller must look
// at the result before using it.
TModalResult TInstancesCDSFrame::ShowModalAt(int& key) {
  OpenData();
  if (key > 0)
    DynCDS->Locate(QStringLiteral("ins_Key"), key);
  const TModalResult result = ShowModalFrame();
  key = CurrentKey();
  return result;
}
