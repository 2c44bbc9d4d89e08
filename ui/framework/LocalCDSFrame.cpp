#include "ui/framework/LocalCDSFrame.h"

#include "client/ui/MessageDlg.h"
#include "client/ui/OrvaImages.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Collection.h"
#include "platform/ui/DB.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"

namespace {
const char* const SDefaultItemNoun = "سطر";
const char* const SConfirmDeleteItem = "تاييد حذف %s تحت مكان نما.";
constexpr quint16 VkReturn = 13, VkInsert = 45, VkDelete = 46;
}  // namespace

VIVUR_DEFINE_CLASS(TLocalCDSFrame, TFrame, CreatableFactory<TLocalCDSFrame>(), [](TClassBuilder<TLocalCDSFrame>& b) {
  b.Method("btn_AddClick", &TLocalCDSFrame::btn_AddClick);
  b.Method("btn_EditClick", &TLocalCDSFrame::btn_EditClick);
  b.Method("btn_DeleteClick", &TLocalCDSFrame::btn_DeleteClick);
  b.Method("btn_CopyClick", &TLocalCDSFrame::btn_CopyClick);
  b.Method("btn_MoveUpClick", &TLocalCDSFrame::btn_MoveUpClick);
  b.Method("btn_MoveDownClick", &TLocalCDSFrame::btn_MoveDownClick);
  b.Method("dbg_ExprVarsKeyDown", &TLocalCDSFrame::dbg_ExprVarsKeyDown);
})

TLocalCDSFrame::TLocalCDSFrame(TComponent* owner)
    : TFrame(owner), ItemNoun(QString::fromUtf8(SDefaultItemNoun)), localCDS_(std::make_unique<TClientDataSet>()) {}

TLocalCDSFrame::~TLocalCDSFrame() = default;

TToolButton* TLocalCDSFrame::addButton(const char* name, int imageIndex, void (TLocalCDSFrame::*handler)(TObject*)) {
  auto* b = Create<TToolButton>(this);
  b->SetName(QString::fromLatin1(name));
  b->SetParent(tb_Local);
  if (imageIndex < 0) {
    b->SetStyle(tbsSeparator);
  } else {
    b->SetImageIndex(imageIndex);
    if (handler)
      b->OnClick = [this, handler](TObject* s) { (this->*handler)(s); };
  }
  return b;
}

void TLocalCDSFrame::AfterConstruction() {
  TFrame::AfterConstruction();
  SetBiDiMode(bdRightToLeft);
  SetBounds(0, 0, 460, 260);
  tb_Local = Create<TToolBar>(this);
  tb_Local->SetName(QStringLiteral("tb_Local"));
  tb_Local->SetParent(this);
  tb_Local->SetAlign(alTop);
  tb_Local->SetAutoSize(true);
  tb_Local->SetFlat(true);
  tb_Local->SetShowHint(true);
  tb_Local->SetImages(OrvaImages()->imgl_InstancesToolBar);
  btn_Add = addButton("btn_Add", tiAdd, &TLocalCDSFrame::btn_AddClick);
  btn_Insert = addButton("btn_Insert", tiAddChild, &TLocalCDSFrame::btn_AddClick);
  btn_Edit = addButton("btn_Edit", tiModify, &TLocalCDSFrame::btn_EditClick);
  btn_Delete = addButton("btn_Delete", tiDelete, &TLocalCDSFrame::btn_DeleteClick);
  btn_Copy = addButton("btn_Copy", tiCopy, &TLocalCDSFrame::btn_CopyClick);
  btn_Sep1 = addButton("btn_Sep1", -1, nullptr);
  btn_MoveUp = addButton("btn_MoveUp", tiMoveUp, &TLocalCDSFrame::btn_MoveUpClick);
  btn_MoveDown = addButton("btn_MoveDown", tiMoveDown, &TLocalCDSFrame::btn_MoveDownClick);
  // Descendants that store whole lists show these and give them handlers.
  btn_Sep2 = addButton("btn_Sep2", -1, nullptr);
  btn_New = addButton("btn_New", tiAdd, nullptr);
  btn_Open = addButton("btn_Open", tiLoadXML, nullptr);
  btn_Save = addButton("btn_Save", tiSaveXML, nullptr);
  btn_SaveAs = addButton("btn_SaveAs", tiSaveXML, nullptr);
  for (TToolButton* b : {btn_Sep2, btn_New, btn_Open, btn_Save, btn_SaveAs})
    b->SetVisible(false);

  lbl_Local = Create<TLabel>(this);
  lbl_Local->SetName(QStringLiteral("lbl_Local"));
  lbl_Local->SetParent(tb_Local);

  LocalDSrc = Create<TDataSource>(this);
  LocalDSrc->SetName(QStringLiteral("LocalDSrc"));
  SetLocalFields({});
  LocalDSrc->SetDataSet(localCDS_.get());

  dbg_ExprVars = Create<TDBGrid>(this);
  dbg_ExprVars->SetName(QStringLiteral("dbg_ExprVars"));
  dbg_ExprVars->SetParent(this);
  dbg_ExprVars->SetAlign(alClient);
  dbg_ExprVars->SetReadOnly(true);
  dbg_ExprVars->SetOptions((1u << dgTitles) | (1u << dgIndicator) | (1u << dgColumnResize) | (1u << dgColLines) |
                           (1u << dgRowLines) | (1u << dgTabs) | (1u << dgRowSelect) | (1u << dgAlwaysShowSelection));
  // The data source is attached on the first load, after descendants set
  // their columns (attached earlier, the grid would make its own).
  dbg_ExprVars->OnDblClick = [this](TObject* s) { btn_EditClick(s); };
  dbg_ExprVars->OnKeyDown = [this](TObject* s, quint16& key, TShiftState shift) { dbg_ExprVarsKeyDown(s, key, shift); };
}

void TLocalCDSFrame::SetLocalFields(const std::vector<TFieldDef>& fields) {
  localCDS_->Close();
  localCDS_->FieldDefs().Clear();
  localCDS_->FieldDefs().Add(QStringLiteral("Dummy"), TFieldType::ftInteger);
  for (const TFieldDef& f : fields)
    localCDS_->FieldDefs().Add(f.Name, f.DataType, f.Size);
  localCDS_->CreateDataSet();
  localCDS_->FieldByName(QStringLiteral("Dummy"))->Visible = false;
}

void TLocalCDSFrame::CopyItem(TCollectionItem* source, TCollectionItem* item) { item->Assign(source); }

TCollectionItem* TLocalCDSFrame::currentItem() const {
  const int n = localCDS_->IsEmpty() ? 0 : localCDS_->RecNo();
  return Collection && n >= 1 && n <= Collection->Count() ? Collection->Items(n - 1) : nullptr;
}

void TLocalCDSFrame::SetItemHints(const QString& noun) {
  const std::pair<TToolButton*, const char*> hints[] = {
      {btn_Add, "افزودن %1 در انتها"},    {btn_Insert, "افزودن %1 در محل مكاننما"}, {btn_Edit, "اصلاح %1 تحت مكاننما"},
      {btn_Delete, "حذف %1 تحت مكاننما"}, {btn_Copy, "كپي %1 تحت مكاننما"},         {btn_MoveUp, "انتقال %1 به بالا"},
      {btn_MoveDown, "انتقال %1 به پاِين"}};
  for (const auto& [button, hint] : hints)
    if (button)
      button->SetHint(QString::fromUtf8(hint).arg(noun));
}

void TLocalCDSFrame::AddListColumns(std::initializer_list<TListColumn> columns) {
  for (const TListColumn& column : columns) {
    TColumn* c = dbg_ExprVars->Columns()->Add();
    c->SetFieldName(QString::fromLatin1(column.field));
    c->Title()->SetCaption(QString::fromUtf8(column.title));
    c->SetWidth(column.width);
  }
}

void TLocalCDSFrame::LoadCollection(TCollection* collection) {
  if (!collection)
    return;
  Collection = collection;
  if (!dbg_ExprVars->DataSource())
    dbg_ExprVars->SetDataSource(LocalDSrc);
  localCDS_->DisableControls();
  try {
    const int recNo = localCDS_->IsEmpty() || localCDS_->Bof() ? 1 : localCDS_->RecNo();
    localCDS_->EmptyDataSet();
    for (int i = 0; i < collection->Count(); ++i) {
      localCDS_->Append();
      ItemToRecord(collection->Items(i));
      localCDS_->Post();
    }
    if (localCDS_->RecordCount() >= recNo)
      localCDS_->SetRecNo(recNo);
    else
      localCDS_->First();
  } catch (...) {
    localCDS_->EnableControls();
    throw;
  }
  localCDS_->EnableControls();
  const std::pair<TToolButton*, const char*> keys[] = {
      {btn_Add, "Ins"}, {btn_Edit, "Shift+Enter"}, {btn_Delete, "Ctrl+Del"}};
  for (const auto& [button, key] : keys) {
    const QString shortcut = QStringLiteral(" (%1)").arg(QLatin1String(key));
    if (!button->Hint().isEmpty() && !button->Hint().contains(shortcut))
      button->SetHint(button->Hint() + shortcut);
  }
}

void TLocalCDSFrame::appendRecord(TCollectionItem* item, bool insert) {
  if (insert)
    localCDS_->Insert();
  else
    localCDS_->Append();
  ItemToRecord(item);
  localCDS_->Post();
}

void TLocalCDSFrame::btn_AddClick(TObject* Sender) {
  if (!Collection)
    return;
  const bool insert = Sender == btn_Insert;
  const int at = localCDS_->IsEmpty() ? 0 : localCDS_->RecNo();
  if (insert && at < 1)
    return;
  TCollectionItem* item = insert ? Collection->Insert(at - 1) : Collection->Add();
  try {
    if (EditItem(item, ebsHidden, ebsHidden) == mrCancel) {
      delete item;
      return;
    }
    appendRecord(item, insert);
  } catch (...) {
    delete item;
    LoadCollection(Collection);
    throw;
  }
}

void TLocalCDSFrame::btn_EditClick(TObject* Sender) {
  if (!Collection)
    return;
  if (Collection->Count() == 0) {
    btn_AddClick(btn_Add);
    return;
  }
  for (;;) {
    TCollectionItem* item = currentItem();
    if (!item)
      return;
    const int i = item->Index();
    const int result = EditItem(item, i < Collection->Count() - 1 ? ebsEnabled : ebsDisabled,
                                i > 0 ? ebsEnabled : ebsDisabled);
    if (result == mrCancel)
      return;
    localCDS_->Edit();
    ItemToRecord(item);
    localCDS_->Post();
    if (result == 6)
      localCDS_->Prior();
    else if (result == 7)
      localCDS_->Next();
    else
      return;
  }
}

void TLocalCDSFrame::btn_DeleteClick(TObject*) {
  TCollectionItem* item = currentItem();
  if (!item)
    return;
  if (ConfirmDelete &&
      ShowMessageDlg(FormatV(QString::fromUtf8(SConfirmDeleteItem), ItemNoun), mtConfirmation,
                     MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    return;
  const int recNo = localCDS_->RecNo();
  delete item;
  LoadCollection(Collection);
  if (!localCDS_->IsEmpty())
    localCDS_->SetRecNo(std::min(recNo, localCDS_->RecordCount()));
}

void TLocalCDSFrame::btn_CopyClick(TObject*) {
  TCollectionItem* source = currentItem();
  if (!source)
    return;
  TCollectionItem* item = Collection->Add();
  try {
    CopyItem(source, item);
    appendRecord(item, false);
  } catch (...) {
    delete item;
    LoadCollection(Collection);
    throw;
  }
}

void TLocalCDSFrame::btn_MoveUpClick(TObject*) {
  TCollectionItem* item = currentItem();
  if (!item || item->Index() == 0)
    return;
  item->SetIndex(item->Index() - 1);
  LoadCollection(Collection);
  localCDS_->SetRecNo(item->Index() + 1);
}

void TLocalCDSFrame::btn_MoveDownClick(TObject*) {
  TCollectionItem* item = currentItem();
  if (!item || item->Index() == Collection->Count() - 1)
    return;
  item->SetIndex(item->Index() + 1);
  LoadCollection(Collection);
  localCDS_->SetRecNo(item->Index() + 1);
}

void TLocalCDSFrame::dbg_ExprVarsKeyDown(TObject*, quint16& Key, TShiftState Shift) {
  const TShiftState shift = 1u << ssShift, ctrl = 1u << ssCtrl;
  const TShiftState mods = Shift & ((1u << ssShift) | (1u << ssCtrl) | (1u << ssAlt));
  TToolButton* button = nullptr;
  if (Key == VkInsert && mods == 0)
    button = btn_Add;
  else if (Key == VkReturn && mods == shift)
    button = btn_Edit;
  else if (Key == VkDelete && mods == ctrl)
    button = btn_Delete;
  if (!button)
    return;
  if (button->Visible() && button->Enabled())
    button->Click();
  Key = 0;
}
