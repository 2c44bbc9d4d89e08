// The dynamic client dataset without a server: its definition copy, the
// registration of frames and their controls, the binding checks, the
// definition XML and its regeneration, and the refusals of misuse.
#include "core/ui/DynamicCDS.h"
#include "core/tests/ZfdStandIns.h"
#include "platform/data/AppServer.h"
#include "platform/xml/DOMDocument.h"

#include <gtest/gtest.h>

using namespace zfdstub;

namespace {

// Answers get-records with an empty packet of no rows, keeping what it was sent.
class RecordingServer : public IAppServer {
 public:
  // Each entry is the OwnerData text as it came in with a request, so a test can parse the
  // definition that was sent.
  QStringList requests;
  // Every call ends in EAppServerError, so no packet ever reaches the caller. A test that opens
  // against this server expects that error and then looks at what was sent.
  QByteArray AS_GetRecords(const QString&, int, int& recsOut, int, const QString&, QByteArray&,
                           QString& OwnerData) override {
    // OwnerData is both input and output. It has to be copied before the reply overwrites it
    // below, or the list would hold the reply and not the request.
    requests << OwnerData;
    recsOut = 0;
    OwnerData = QStringLiteral("<RSLT RecCount=\"0\"/>");
    throw EAppServerError(QStringLiteral("no data here"));
  }
  // The remaining calls return empty results, leave their reference arguments untouched and record
  // nothing.
  QByteArray AS_ApplyUpdates(const QString&, const QByteArray&, int, int&, QString&) override { return {}; }
  QVariant AS_DataRequest(const QString&, const QVariant&) override { return {}; }
  QByteArray AS_RowRequest(const QString&, const QByteArray&, int, QString&) override { return {}; }
};

// Runs fn and returns the message of an E. When nothing is thrown the result is "<no error>", so a
// comparison with an expected message fails with readable text, and a test can also ask for that
// very value. An exception of another type is not caught here and fails the test. E cannot be
// deduced from the argument, so each call names it.
template <class E>
QString cdsMessageOf(const std::function<void()>& fn) {
  try {
    fn();
  } catch (const E& e) {
    return e.Message;
  }
  return QStringLiteral("<no error>");
}

// Each test gets its own module, form, frame and data set, so a change to the module's definition
// in one test never shows in another. The data set is a member by value and is destroyed only
// after TearDown has freed the form and the module.
class DynamicCDSTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterDataDefClasses();
    dm = Create<TTstDD_DM>(nullptr);
    form = Create<TForm>(nullptr);
    frame = Create<TPanel>(form);
    frame->SetParent(form);
    // The name is quoted in the refusals, as in DataDef is not set for DynamicCDS "MstCDS"; a data
    // set left unnamed gives empty quotes there.
    cds.Name = QStringLiteral("MstCDS");
  }
  // The form goes first and takes the controls it owns with it, so no control is left pointing to
  // a definition of a freed module.
  void TearDown() override {
    form->Free();
    dm->Free();
  }
  // Makes a control as a designer would leave it: owned by the form, standing on the frame unless
  // another parent is given, and pointing to the module's own definition. RegisterFrame later
  // exchanges that for the run-time copy. The field name goes through Latin-1, so it must be plain
  // ASCII.
  template <class T>
  T* add(const char* field, TDataSetDef* def, TWinControl* parent = nullptr) {
    T* c = Create<T>(form);
    c->SetParent(parent ? parent : frame);
    c->st.def = def;
    c->st.fieldName = QString::fromLatin1(field);
    return c;
  }
  TTstDD_DM* dm = nullptr;
  TForm* form = nullptr;
  TPanel* frame = nullptr;
  TDynamicCDS cds;
};

// Follows the data set through its states, since the refusal depends on how far it has come: no
// definition yet, a frame registered, then the XML generated.
TEST_F(DynamicCDSTest, RefusesMisuseWithItsMessages) {
  EXPECT_EQ(cdsMessageOf<EDynamicCDSError>([&] { cds.RegisterFrame(frame); }),
            QStringLiteral("DataDef is not set for DynamicCDS \"MstCDS\""));
  RecordingServer server;
  cds.AppServer = &server;
  cds.ProviderName = QStringLiteral("TheDSP");
  EXPECT_EQ(cdsMessageOf<EDynamicCDSError>([&] { cds.Open(); }),
            QStringLiteral("DataDef is not set for DynamicCDS \"MstCDS\""));
  // An empty list shows that the missing definition is noticed before anything is sent, not after
  // a failed request.
  EXPECT_TRUE(server.requests.isEmpty());
  // With no provider name the OpenOrCreate further down completes without this server, whose
  // answer would be an error.
  cds.ProviderName.clear();
  for (int pct : {100, 50})
    EXPECT_EQ(cdsMessageOf<EDynamicCDSError>([&] { cds.SetADOTimeOut(pct); }),
              QStringLiteral("ADOTimeOut can not be set for DynamicCDS (Set in DataSetDef)."));

  cds.SetDataDef(dm->dd());
  cds.RegisterFrame(frame);
  // Another definition after a frame: refused even before the first fetch.
  TDataDef* other = Create<TDataDef>(dm);
  EXPECT_EQ(cdsMessageOf<EDynamicCDSError>([&] { cds.SetDataDef(other); }),
            QStringLiteral("Frames are already generated - Can not set DataDef after connecting to data controls."));
  // A refused call changes nothing: the first definition stays in force.
  EXPECT_EQ(cds.DataDef(), dm->dd());
  // Opening generates the XML, and from here on even the same frame is refused, with another
  // message than before.
  cds.OpenOrCreate();
  EXPECT_EQ(cdsMessageOf<EDynamicCDSError>([&] { cds.RegisterFrame(frame); }),
            QStringLiteral("XML is already generated - Can not register frame after connecting to provider."));
}

// The data set works on a copy of the module's definition. The test checks that the copy is a
// separate object, that its parts refer to each other and not back to the module, and that a
// change to it stays in it.
TEST_F(DynamicCDSTest, RuntimeCopyLeavesTheModuleDefinitionAlone) {
  cds.SetDataDef(dm->dd());
  TDataSetDef* rt = cds.GetDataSetDef();
  ASSERT_NE(rt, nullptr);
  EXPECT_NE(rt, dm->mst());
  EXPECT_TRUE(rt->IsRuntimeCopy);
  // The copy of the lines has the copied master as its master, so walking up from a detail never
  // leads back into the module.
  EXPECT_EQ(cds.DsgnDSDToRuntime(dm->lines())->MasterDataSetDef(), rt);
  // The event may choose another run-time definition.
  TDataSetDef* chosen = nullptr;
  // The run-time definition is passed by reference, and the handler assigns it for the lines
  // alone; for any other definition it leaves the value as it came.
  cds.OnDsgnDSDToRuntime = [&](TDynamicCDS*, TDataSetDef* dsgn, TDataSetDef*& runtime) {
    if (dsgn == dm->lines()) runtime = chosen = cds.GetDataSetDef();
  };
  EXPECT_EQ(cds.DsgnDSDToRuntime(dm->lines()), chosen);
  // The new id goes to the copy: 777 there, while the module keeps its 501.
  cds.SetDDId(777);
  EXPECT_EQ(cds.RuntimeDataDef()->DDId, 777);
  EXPECT_EQ(dm->dd()->DDId, 501);
}

// Takes one frame through its whole life: registration rewrites the controls' definitions and
// field names, opening makes the fields and binds the controls, and regenerating the XML adds a
// field without binding again.
TEST_F(DynamicCDSTest, ControlsMarkTheirFieldsAndAreBoundOnce) {
  // The number 7 ties this virtual field to the label below, which has the same content id. The
  // label ends up with the field of the run-time copy, not with this object.
  auto* vf = dm->dd()->VirtualFields()->AddVirtualField(QStringLiteral("جمع"), 7, ducFree, dftCurrency, 0, true, true);
  cds.SetDataDef(dm->dd());
  auto* edit = add<TZfdDBEdit>("m_Name", dm->mst());
  auto* text = add<TZfdDBText>("m_Code", dm->mst());
  // A data text with an operation no longer shows m_Code itself; registration gives it the name of
  // an aggregate field that still contains m_Code.
  text->st.aggOp = aoSum;
  // A panel inside the frame shows that registration also reaches controls nested deeper than the
  // frame's own children.
  auto* inner = Create<TPanel>(form);
  inner->SetParent(frame);
  auto* lineEdit = add<TZfdDBEdit>("l_Desc", dm->lines(), inner);
  auto* label = Create<TZfdLabel>(form);
  label->SetParent(frame);
  label->contentId = 7;
  // The definition's event gives the edit's field another name.
  cds.OnUseField = [](QString& name, QString& sql, const TDDField*, TDataSetDef*, TObject*, const QString&,
                      bool& changed) {
    // The handler is asked about other fields as well; for those it returns without touching
    // changed, and they keep their names.
    if (name != QLatin1String("m_Name")) return;
    name = QStringLiteral("m_NameUp");
    sql = QStringLiteral("upper(m_Name)");
    // Name and expression are replaced through the references, and changed reports that they were.
    changed = true;
  };
  // Counts the set-up event: once after the first opening, and still once after the XML has been
  // regenerated.
  int setUps = 0;
  cds.OnSetUpRunTime = [&](TObject*) { ++setUps; };
  cds.RegisterFrame(frame);
  // The names are already rewritten at registration, before any field or data source exists.
  EXPECT_EQ(edit->st.fieldName, QStringLiteral("m_NameUp"));
  EXPECT_NE(text->st.fieldName, QStringLiteral("m_Code")) << "a summing data text shows the aggregate";
  EXPECT_TRUE(text->st.fieldName.contains(QStringLiteral("m_Code"), Qt::CaseInsensitive));
  EXPECT_TRUE(lineEdit->st.def->IsRuntimeCopy);

  cds.OpenOrCreate();
  EXPECT_TRUE(cds.Active());
  EXPECT_NE(cds.FindField(QStringLiteral("m_NameUp")), nullptr);
  EXPECT_EQ(cds.FindField(QStringLiteral("m_Acc")), nullptr) << "an unused field is not made";
  // The lines hang in the master as a field of their own, named LinesDS.
  EXPECT_NE(cds.FindField(QStringLiteral("LinesDS")), nullptr);
  EXPECT_EQ(edit->DataField(), QStringLiteral("m_NameUp"));
  // An assertion and not an expectation, because the next line follows the pointer.
  ASSERT_NE(edit->DataSource(), nullptr);
  EXPECT_EQ(edit->DataSource()->DataSet(), &cds);
  // The control holds the run-time definition of the renamed field, so it is looked up there as
  // m_NameUp and carries the expression given by the event.
  EXPECT_EQ(edit->st.fieldDef, cds.GetDataSetDef()->FindField(QStringLiteral("m_NameUp")));
  EXPECT_EQ(edit->st.fieldDef->SQLExpr, QStringLiteral("upper(m_Name)"));
  ASSERT_NE(lineEdit->DataSource(), nullptr);
  // An edit of the lines is bound to the data set of its own definition, not to the master's.
  EXPECT_EQ(lineEdit->DataSource()->DataSet(), lineEdit->st.def->BoundDataSet());
  EXPECT_NE(lineEdit->DataSource()->DataSet(), &cds);
  EXPECT_EQ(label->vf, cds.RuntimeDataDef()->FindVirtualField(7));
  // The label belongs to the copy but shows the same description as the module's virtual field.
  EXPECT_EQ(label->GetText(), vf->Desc);
  EXPECT_EQ(setUps, 1);

  // A stale definition is sent again with what was asked for since, and
  // nothing is bound a second time.
  cds.Append();
  // Once renamed, the field is reached by its new name only at run time; m_Name is just part of
  // its SQL expression.
  cds.FieldByName(QStringLiteral("m_NameUp"))->SetAsString(QStringLiteral("الف"));
  cds.FieldByName(QStringLiteral("m_Code"))->SetAsInteger(1);
  cds.Post();
  cds.Close();
  QString acc = QStringLiteral("m_Acc");
  // Asks for a field that no control shows, after the XML was already made; it can only reach the
  // data set through a regeneration.
  cds.GetDataSetDef()->UseField(acc, nullptr, QString());
  // Marking only notes that the XML is out of date. The old text stays, still without m_Acc, until
  // RegenerateXMLIfStale builds it anew.
  cds.MarkXMLStale();
  EXPECT_FALSE(cds.XMLFull().contains(QStringLiteral("m_Acc")));
  cds.RegenerateXMLIfStale();
  EXPECT_TRUE(cds.XMLFull().contains(QStringLiteral("FieldName=\"m_Acc\"")));
  EXPECT_FALSE(cds.XMLStale());
  // The regeneration also makes the field itself, not just its entry in the XML.
  EXPECT_NE(cds.FindField(QStringLiteral("m_Acc")), nullptr);
  EXPECT_EQ(edit->st.binds, 1);
  EXPECT_EQ(setUps, 1);
}

// Each row pairs a field with a kind of control that does not suit it, or with one that suits it
// but lacks something. The refusal comes when the data set opens, not when the frame is
// registered.
TEST_F(DynamicCDSTest, BindingChecksTheFieldsStyle) {
  // In the last row the control is right, a check list for the check list field m_Marks, and it is
  // still refused, because the field has neither pick items nor a handler to supply them.
  struct Case {
    const char* field;
    int kind;  // 0 edit, 1 memo, 2 combo, 3 check list, 4 lookup combo
    QString error;
  } cases[] = {
      {"m_Marks", 0, QStringLiteral("DBEdit bound to a CheckList field: m_Marks")},
      {"m_Marks", 1, QStringLiteral("DBMemo bound to a CheckList field: m_Marks")},
      {"m_Acc", 0, QStringLiteral("EditStyle is a kind of Ellipsis but OnEditBtnClick is not written - Field: m_Acc")},
      {"m_Name", 2, QStringLiteral("DBComboBox bound to a non-PickList field.")},
      {"m_Name", 3, QStringLiteral("CheckListBox bound to a non-CheckList field.")},
      {"m_Name", 4, QStringLiteral("DBLookupComboBox bound to a non-LookUp field.")},
      {"m_Marks", 3,
       QStringLiteral("EditStyle is a kind of PickList but PickList is empty and OnGetPickList is not written - Field: "
                      "m_Marks")},
  };
  // Every row gets a data set and a panel of its own, as a data set takes no more frames once its
  // XML is generated and a control of an earlier row would raise its own error first.
  for (const Case& c : cases) {
    TDynamicCDS ds;
    ds.SetDataDef(dm->dd());
    TPanel* f = Create<TPanel>(form);
    f->SetParent(form);
    IZfdDefCtrl* ctl = nullptr;
    // A generic lambda, since st is a member of the concrete control classes and is not reached
    // through the interface.
    auto put = [&](auto* x) {
      x->SetParent(f);
      x->st.def = dm->mst();
      x->st.fieldName = QString::fromLatin1(c.field);
      ctl = x;
    };
    // Kind 3, the check list, has no case of its own and falls to the default.
    switch (c.kind) {
      case 0: put(Create<TZfdDBEdit>(form)); break;
      case 1: put(Create<TZfdDBMemo>(form)); break;
      case 2: put(Create<TZfdDBComboBox>(form)); break;
      case 4: put(Create<TZfdDBLookupComboBox>(form)); break;
      default: put(Create<TZfdCheckListBox>(form)); break;
    }
    // Registration must pass without an error here; only the opening on the next line is wrapped
    // for its message.
    ds.RegisterFrame(f);
    EXPECT_EQ(cdsMessageOf<EDynamicCDSError>([&] { ds.OpenOrCreate(); }), c.error) << c.field << " " << c.kind;
  }
  // The choices of a Boolean field make a combo box a list of its items only.
  dm->mst()->FindField(QStringLiteral("m_Acc"))->OnEditBtnClick = [](TObject*) {};
  // With a button handler written, m_Acc no longer raises the error that the third row expects, so
  // the same field now binds to a plain edit.
  dm->mst()->FindField(QStringLiteral("m_Acc"))->EllipsisHint = QStringLiteral("حساب");
  // With the ellipsis as the only way to give a value, the edit is expected to be read only once
  // bound.
  dm->mst()->FindField(QStringLiteral("m_Acc"))->SetEditStyle(desEllipsisOnly);
  TDynamicCDS ds;
  ds.SetDataDef(dm->dd());
  auto* combo = add<TZfdDBComboBox>("m_Active", dm->mst());
  auto* acc = add<TZfdDBEdit>("m_Acc", dm->mst());
  ds.RegisterFrame(frame);
  ds.OpenOrCreate();
  EXPECT_TRUE(combo->st.choicesOnly);
  EXPECT_EQ(acc->st.hint, QStringLiteral("حساب"));
  EXPECT_TRUE(acc->st.readOnly);
}

// Grids take part through their columns: registration marks the columns' fields as used, and
// opening gives the grid one source and each column its field.
TEST_F(DynamicCDSTest, GridColumnsAreUsedAndBound) {
  // One pick item is enough for m_Marks to pass the check that refuses an empty list.
  dm->mst()->FindField(QStringLiteral("m_Marks"))->AddPickItem(0, QStringLiteral("يك"));
  cds.SetDataDef(dm->dd());
  auto* grid = Create<TZfdGridOver<TPanel>>(form);
  grid->SetParent(frame);
  grid->def = dm->lines();
  grid->AddColumn(QStringLiteral("l_Desc"));
  grid->AddColumn(QStringLiteral("l_Qty"));
  auto* mstGrid = Create<TZfdGridOver<TPanel>>(form);
  mstGrid->SetParent(frame);
  mstGrid->def = dm->mst();
  mstGrid->AddColumn(QStringLiteral("m_Active"));
  TZfdColumn* marks = mstGrid->AddColumn(QStringLiteral("m_Marks"));
  cds.RegisterFrame(frame);
  // The column is marked at registration already, while the grid is bound only by the opening that
  // follows.
  EXPECT_TRUE(grid->columns[0]->used);
  cds.OpenOrCreate();
  EXPECT_EQ(grid->binds, 1);
  ASSERT_NE(grid->source, nullptr);
  // The grid's definition was exchanged for the run-time one at registration, so its bound data
  // set is the one the grid shows.
  EXPECT_EQ(grid->source->DataSet(), grid->def->BoundDataSet());
  EXPECT_NE(grid->source->DataSet()->FindField(QStringLiteral("l_Qty")), nullptr);
  EXPECT_EQ(grid->columns[1]->dataField, QStringLiteral("l_Qty"));
  // The Boolean field m_Active was given no pick items in this test; its column still offers the
  // two words for yes and no.
  EXPECT_EQ(mstGrid->columns[0]->pickList, (QStringList{"بله", "خير"}));
  // A column of a check list field gets an ellipsis button.
  EXPECT_TRUE(marks->ellipsis);
  // Both grids of one definition share its data source.
  EXPECT_EQ(cds.DataSourceOf(mstGrid->def), mstGrid->source);
}

// Reads back the request a server receives, to see that it carries the definition as used by the
// frame and the filter set after registration.
TEST_F(DynamicCDSTest, RequestsCarryTheDefinitionWithTheClausesOfTheMoment) {
  RecordingServer server;
  cds.AppServer = &server;
  cds.ProviderName = QStringLiteral("TheDSP");
  dm->dd()->VirtualFields()->AddVirtualField(QStringLiteral("جمع"), 7, ducFree, dftCurrency, 0, true, true);
  cds.SetDataDef(dm->dd());
  auto* edit = add<TZfdDBEdit>("m_Name", dm->mst());
  auto* lines = add<TZfdDBEdit>("l_Qty", dm->lines());
  cds.RegisterFrame(frame);
  // Set after the frame is registered and before the opening, so it has to be picked up when the
  // request is built.
  cds.SetWhereStr(QStringLiteral("m_Code > 3"));
  // The error comes from the server double, which shows that the request really went out; what was
  // sent is in its list by then.
  EXPECT_THROW(cds.Open(), EAppServerError);
  // Exactly one request, and an assertion because its first entry is read next.
  ASSERT_EQ(server.requests.size(), 1);
  TDOMDocument req;
  ASSERT_TRUE(req.loadXML(server.requests[0]));
  const TDOMNode dd = req.documentElement().selectSingleNode(QStringLiteral("DD"));
  ASSERT_TRUE(bool(dd));
  // The id in the request is the module's own 501, which the copy takes over when nobody sets
  // another.
  EXPECT_EQ(dd.getAttribute(QStringLiteral("DDId")), QStringLiteral("501"));
  const TDOMNode dsd = dd.selectSingleNode(QStringLiteral("DSD"));
  EXPECT_EQ(dsd.getAttribute(QStringLiteral("WhereClause")), QStringLiteral("m_Code > 3"));
  // Fields shown by a control are listed, and m_Acc, which nothing shows, is left out.
  EXPECT_TRUE(bool(dsd.selectSingleNode(QStringLiteral("FDS/FD[@FieldName='m_Name']"))));
  EXPECT_FALSE(bool(dsd.selectSingleNode(QStringLiteral("FDS/FD[@FieldName='m_Acc']"))));
  // The definition of the lines is nested in that of the master, so a single request describes
  // both.
  EXPECT_TRUE(bool(dsd.selectSingleNode(QStringLiteral("DSDS/DSD/FDS/FD[@FieldName='l_Qty']"))));
  // The controls are bound once even though the fetch itself failed.
  EXPECT_EQ(edit->st.binds, 1);
  EXPECT_EQ(lines->st.binds, 1);
}

// The check is called directly, without posting, to look at both of its effects: the message, and
// the focus moved to the control of the missing field.
TEST_F(DynamicCDSTest, RequiredFieldGivenNoValueStopsThePost) {
  cds.SetDataDef(dm->dd());
  // The platform field of a value the server may give is not required itself.
  auto* ref = add<TZfdDBEdit>("m_Ref", dm->mst());
  add<TZfdDBEdit>("m_Name", dm->mst());
  cds.RegisterFrame(frame);
  cds.OpenOrCreate();
  cds.Append();
  // With m_Name filled, m_Ref is the only one of the two shown fields left without a value.
  cds.FieldByName(QStringLiteral("m_Name"))->SetAsString(QStringLiteral("x"));
  const QString msg = cdsMessageOf<EDatabaseError>([&] { cds.CheckRequiredFields(&cds); });
  // The message names the field by its Persian description and not by m_Ref.
  EXPECT_EQ(msg, QStringLiteral("فيلد 'مرجع' بايد داراي مقدار باشد"));
  EXPECT_EQ(form->ActiveControl(), ref);
  cds.FieldByName(QStringLiteral("m_Ref"))->SetAsInteger(4);
  EXPECT_NO_THROW(cds.CheckRequiredFields(&cds));
}

// The required flags and the order of the fields are changed on an open data set, with no
// regeneration in between; each check has to follow the definitions as they are at that moment.
TEST_F(DynamicCDSTest, APostChecksTheRequiredDefinitionsAsTheyStandNow) {
  cds.SetDataDef(dm->dd());
  add<TZfdDBEdit>("m_Ref", dm->mst());
  add<TZfdDBEdit>("m_Name", dm->mst());
  cds.RegisterFrame(frame);
  cds.OpenOrCreate();
  // This is the definition the open data set works with, so the changes below touch the copy and
  // not the module.
  TDataSetDef* def = cds.FindDataSetDef(&cds);
  ASSERT_NE(def, nullptr);
  TDDField* ref = def->FindField(QStringLiteral("m_Ref"));
  TDDField* name = def->FindField(QStringLiteral("m_Name"));
  ASSERT_TRUE(ref && name);
  cds.Append();
  // Runs the check anew on every call and returns its message, or "<no error>" when it passes.
  const auto check = [&] { return cdsMessageOf<EDatabaseError>([&] { cds.CheckRequiredFields(&cds); }); };
  const QString refMissing = QStringLiteral("فيلد 'مرجع' بايد داراي مقدار باشد");
  const QString nameMissing = QStringLiteral("فيلد 'نام' بايد داراي مقدار باشد");
  // Both fields are empty, but only m_Ref is required at the start.
  EXPECT_EQ(check(), refMissing);
  ref->SetRequired(false);
  EXPECT_EQ(check(), QStringLiteral("<no error>")) << "no longer required";
  name->SetRequired(true);
  EXPECT_EQ(check(), nameMissing) << "required since the last check";
  ref->SetRequired(true);
  // Both are required and empty now, and only one is reported: m_Name, which stands before m_Ref.
  EXPECT_EQ(check(), nameMissing) << "the first in the definitions' order";
  // Index 0 puts m_Ref in front of m_Name, so the same two missing values now give the other
  // message.
  ref->SetIndex(0);
  EXPECT_EQ(check(), refMissing) << "moved before the other";
  // m_Ref is still required and still first, but it has a value, so the check goes on to m_Name.
  cds.FieldByName(QStringLiteral("m_Ref"))->SetAsInteger(4);
  EXPECT_EQ(check(), nameMissing);
}

// A required field is normally refused when empty; the field linking a line to its master is the
// exception tested here, both in the check and in a real post.
TEST_F(DynamicCDSTest, ALinesLinkToItsNewMasterIsLeftToTheServer) {
  // Required, yet a new master has no key to give its lines.
  dm->lines()->FindField(QStringLiteral("l_MstNum"))->SetRequired(true);
  cds.SetDataDef(dm->dd());
  add<TZfdDBEdit>("m_Name", dm->mst());
  auto* desc = add<TZfdDBEdit>("l_Desc", dm->lines());
  cds.RegisterFrame(frame);
  cds.OpenOrCreate();
  cds.Append();
  cds.FieldByName(QStringLiteral("m_Name"))->SetAsString(QStringLiteral("x"));
  cds.Post();
  // The lines' data set is reached through a control bound to it, as the test holds no other
  // pointer to it.
  TDataSet* lines = desc->DataSource()->DataSet();
  ASSERT_NE(lines, nullptr);
  // No control shows l_MstNum, yet the field exists. The check below therefore passes although the
  // field is there and empty, not because it is absent.
  ASSERT_NE(lines->FindField(QStringLiteral("l_MstNum")), nullptr);
  // l_MstNum is given no value anywhere in the test; only the description is filled.
  lines->Append();
  lines->FieldByName(QStringLiteral("l_Desc"))->SetAsString(QStringLiteral("a line"));
  EXPECT_NO_THROW(cds.CheckRequiredFields(lines));
  EXPECT_NO_THROW(lines->Post());
}

}  // namespace

// ---- print templates ----------------------------------------------------------------

namespace {

// A variable of a print expression, memo or grid row as plain storage: the data set reads the
// definition and field name from it and writes the run-time ones back. A variable without a
// definition carries a fixed text in fix instead.
struct PrnVar : IZpdVar {
  TDataSetDef* def = nullptr;
  QString field, xml, id, fix;
  // Stays null until the data set hands over the field's definition, so a test can tell that it
  // did.
  TDDField* fieldDef = nullptr;
  TDataSetDef* DefDataSetDef() const override { return def; }
  void SetDefDataSetDef(TDataSetDef* d) override { def = d; }
  QString DefFieldName() const override { return field; }
  void SetDefFieldName(const QString& n) override { field = n; }
  QString DefXMLData() const override { return xml; }
  void SetDefXMLData(const QString& x) override { xml = x; }
  void SetDefFieldDef(TDDField* f) override { fieldDef = f; }
  QString IdStr() const override { return id; }
  QString FixData() const override { return fix; }
};

// Derives from TComponent because a band holds its contents as components, and implements the
// expression interface on top.
struct PrnExpr : TComponent, IZpdExpr {
  PrnExpr() : TComponent(nullptr) {}
  TDataSetDef* def = nullptr;
  QString text, expression, firstVar;
  TZpdExprDesignKind kind = edkFree;
  // The flags start at the opposite of what the report test expects, so duration turning false and
  // reportMaster turning true can only come from the setters.
  bool movingSum = false, duration = true, reportMaster = false;
  // Held by pointer, so the address returned by var stays good when later calls make the vector
  // grow.
  std::vector<std::unique_ptr<PrnVar>> vars;
  // Adds a variable and returns it, still owned by the expression. The id and field are ASCII,
  // while fix is read as UTF-8 because it may hold Persian text.
  PrnVar* var(const char* id, TDataSetDef* d, const char* field, const char* fix = "") {
    vars.push_back(std::make_unique<PrnVar>());
    vars.back()->id = QString::fromLatin1(id);
    vars.back()->def = d;
    vars.back()->field = QString::fromLatin1(field);
    vars.back()->fix = QString::fromUtf8(fix);
    return vars.back().get();
  }
  TDataSetDef* DefDataSetDef() const override { return def; }
  void SetDefDataSetDef(TDataSetDef* d) override { def = d; }
  TZpdExprDesignKind DesignKind() const override { return kind; }
  QString ExprText() const override { return text; }
  void SetExpression(const QString& t) override { expression = t; }
  int VarCount() const override { return int(vars.size()); }
  // No range check: an index must lie below VarCount.
  IZpdVar* Var(int i) const override { return vars[size_t(i)].get(); }
  void SetFirstVarFieldName(const QString& n) override { firstVar = n; }
  void SetIsDuration(bool d) override { duration = d; }
  bool UseInMovingSum() const override { return movingSum; }
  QString MovingSumName() const override { return QStringLiteral("MS1"); }
  void SetReportMaster() override { reportMaster = true; }
};

// A memo has no expression of its own to replace; its text is rewritten in place, each $ standing
// for the next variable.
struct PrnMemo : TComponent, IZpdExprMemo {
  PrnMemo() : TComponent(nullptr) {}
  TDataSetDef* def = nullptr;
  QString text;
  std::vector<std::unique_ptr<PrnVar>> vars;
  TDataSetDef* DefDataSetDef() const override { return def; }
  void SetDefDataSetDef(TDataSetDef* d) override { def = d; }
  QString MemoText() const override { return text; }
  void SetMemoText(const QString& t) override { text = t; }
  int VarCount() const override { return int(vars.size()); }
  IZpdVar* Var(int i) const override { return vars[size_t(i)].get(); }
};

// Looks to the data set like any other data control, told apart by its kind, but stands in a print
// band and not on a form.
struct PrnText : TComponent, IZfdDefCtrl {
  PrnText() : TComponent(nullptr) {}
  DefState st;
  TDataSource* source = nullptr;
  TZfdCtrlKind ZfdCtrlKind() const override { return TZfdCtrlKind::PrnDBText; }
  TDataSetDef* DefDataSetDef() const override { return st.def; }
  void SetDefDataSetDef(TDataSetDef* d) override { st.def = d; }
  QString DefFieldName() const override { return st.fieldName; }
  void SetDefFieldName(const QString& n) override { st.fieldName = n; }
  void SetDefFieldDef(TDDField* f) override { st.fieldDef = f; }
  // Keeps the source only; the field name passed with it is dropped, and the tests read the name
  // from st.
  void BindData(TDataSource* s, const QString&) override { source = s; }
};

// Each row has a definition of its own beside the grid's, so one grid can mix fields of the master
// and of the lines.
struct PrnGrid : TComponent, IZpdFieldGrid {
  PrnGrid() : TComponent(nullptr) {}
  TDataSetDef* def = nullptr;
  std::vector<std::unique_ptr<PrnVar>> rows;
  TDataSetDef* DefDataSetDef() const override { return def; }
  void SetDefDataSetDef(TDataSetDef* d) override { def = d; }
  int RowCount() const override { return int(rows.size()); }
  IZpdVar* Row(int i) const override { return rows[size_t(i)].get(); }
};

// The master and the components are plain pointers to objects owned by the test, which must
// outlive the band's use.
struct PrnBand : IZpdBand {
  bool subDetail = false, group = false, desc = false;
  TDataSetDef* def = nullptr;
  TDataSet* ds = nullptr;
  PrnBand* master = nullptr;
  QString expr, order;
  std::vector<TComponent*> comps;
  bool IsSubDetail() const override { return subDetail; }
  bool IsGroup() const override { return group; }
  TDataSetDef* DefDataSetDef() const override { return def; }
  void SetDefDataSetDef(TDataSetDef* d) override { def = d; }
  void SetDefDataSet(TDataSet* d) override { ds = d; }
  int CompCount() const override { return int(comps.size()); }
  TComponent* Comp(int i) const override { return comps[size_t(i)]; }
  QString GroupExpression() const override { return expr; }
  IZpdBand* GroupMaster() const override { return master; }
  QString OrderFieldName() const override { return order; }
  bool Descending() const override { return desc; }
};

struct Report : IZpdReport {
  TDataSetDef* def = nullptr;
  TDataSet* ds = nullptr;
  // Keeps the function the data set hands over, so that the test can resolve data set names the
  // way a report would.
  std::function<TDataSet*(const QString&)> lookup;
  std::vector<PrnBand*> bands;
  QStringList registered;
  TDataSetDef* DefDataSetDef() const override { return def; }
  void SetDefDataSetDef(TDataSetDef* d) override { def = d; }
  void SetDefDataSet(TDataSet* d) override { ds = d; }
  void SetDataSetLookup(const std::function<TDataSet*(const QString&)>& l) override { lookup = l; }
  // Stored as name=text, for example MS1=LinesDS.l_Qty, so that one string comparison covers both.
  void RegisterExpression(const QString& n, const QString& t) override { registered << n + QLatin1Char('=') + t; }
  int BandCount() const override { return int(bands.size()); }
  IZpdBand* Band(int i) const override { return bands[size_t(i)]; }
};

// A reference is one letter and one digit from 1 up, with a separator or the text's end on both
// sides; it is put in upper case between underscores. So (a1)*c9 becomes (_A1_)*_C9_, while A1B2,
// AB1, A1_ and x.A1 stay, as letters, digits, an underscore and a dot do not separate. A0 stays
// because of its zero, and a quote does separate.
TEST(DynamicCDSExpr, CellReferencesBetweenSeparators) {
  struct {
    const char *in, *out;
  } cases[] = {
      {"A1+B2", "_A1_+_B2_"}, {"A1B2", "A1B2"},   {"(a1)*c9", "(_A1_)*_C9_"}, {"x.A1", "x.A1"},
      {"A0 + A1", "A0 + _A1_"}, {"A1_", "A1_"}, {"AB1", "AB1"},               {"'Z3'", "'_Z3_'"},
  };
  for (auto c : cases) EXPECT_EQ(NormalizeExprRefs(QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << c.in;
  // Written as a QString literal and not as a table row, because the table is read as Latin-1.
  EXPECT_EQ(NormalizeExprRefs(QStringLiteral("جA1")), QStringLiteral("جA1")) << "a Persian letter is no separator";
}

// Takes a report through both phases. Registration rewrites expressions, memo texts, definitions
// and the sort order; opening hands out the data sets and field definitions.
TEST_F(DynamicCDSTest, ReportsRegisterTheirPrintComponents) {
  dm->mst()->FindField(QStringLiteral("m_Name"))->CanGroup = true;
  cds.SetDataDef(dm->dd());
  PrnBand title, lines, group;
  lines.subDetail = true;
  lines.def = dm->lines();
  // A group over the masters' names, descending.
  PrnBand mstBand;
  mstBand.subDetail = true;
  mstBand.def = dm->mst();
  // The group sorts by m_Name, descending, over the band of its master.
  group.group = true;
  group.master = &mstBand;
  group.order = QStringLiteral("m_Name");
  group.desc = true;
  // Nothing else in the report names m_Active, so its appearance in the XML later shows that group
  // expressions are searched for fields too.
  group.expr = QStringLiteral("NOUNDERLINEWARPMEH.m_Active");
  PrnExpr sum;
  sum.def = dm->mst();
  // Each part is a case of its own: A1 becomes MstDS.m_Code, b2 finds the variable B2 in spite of
  // its case, A1B2 is no reference and stays, C3 has no definition and becomes its text in quotes,
  // and D4 becomes the bare number 12.5.
  sum.text = QStringLiteral("A1 + b2 + A1B2 + C3 * D4");
  sum.var("A1", dm->mst(), "m_Code");
  sum.var("B2", dm->lines(), "l_Qty");
  sum.var("C3", nullptr, "", "نرخ");
  sum.var("D4", nullptr, "", "12.5");
  PrnExpr moving;
  moving.kind = edkSum;
  // A moving sum is not written out in place: the expression becomes the sum's name, MS1, and what
  // it adds up is registered with the report under that name.
  moving.movingSum = true;
  moving.text = QStringLiteral("A1");
  moving.var("A1", dm->lines(), "l_Qty");
  PrnMemo memo;
  // Three signs for two variables: they are filled from left to right, and the one left over stays
  // as it is.
  memo.text = QStringLiteral("$ - $ - $");
  for (const char* f : {"m_Code", "m_Name"}) {
    memo.vars.push_back(std::make_unique<PrnVar>());
    memo.vars.back()->def = dm->mst();
    memo.vars.back()->field = QString::fromLatin1(f);
  }
  PrnText text;
  text.st.def = dm->lines();
  text.st.fieldName = QStringLiteral("l_Desc");
  PrnGrid rows;
  // One row from the master and one from the lines, to see that every row is resolved by its own
  // definition.
  for (auto [d, f] : {std::pair{dm->mst(), "m_Acc"}, std::pair{dm->lines(), "l_Num"}}) {
    rows.rows.push_back(std::make_unique<PrnVar>());
    rows.rows.back()->def = d;
    rows.rows.back()->field = QString::fromLatin1(f);
  }
  title.comps = {&sum, &memo, &rows};
  lines.comps = {&moving, &text};
  Report report;
  report.def = dm->mst();
  report.bands = {&title, &mstBand, &lines, &group};
  cds.RegisterReport(&report);

  EXPECT_EQ(sum.expression, QStringLiteral("MstDS.m_Code + LinesDS.l_Qty + A1B2 + 'نرخ' * 12.5"));
  EXPECT_EQ(moving.expression, QStringLiteral("MS1"));
  EXPECT_EQ(report.registered, QStringList{"MS1=LinesDS.l_Qty"});
  EXPECT_EQ(moving.firstVar, QStringLiteral("l_Qty"));
  EXPECT_FALSE(moving.duration);
  EXPECT_EQ(memo.text, QStringLiteral("{MstDS.m_Code} - {MstDS.m_Name} - $")) << "a third $ has no variable";
  TDataSetDef* rtMst = cds.GetDataSetDef();
  // The group's field goes in front of the order the definition already had, m_Code, so that the
  // rows of a group come together.
  EXPECT_EQ(rtMst->OrderByClause, QStringLiteral("m_Name DESC, m_Code"));
  EXPECT_EQ(dm->mst()->OrderByClause, QStringLiteral("m_Code")) << "the module keeps its own";
  EXPECT_EQ(report.def, rtMst);

  cds.OpenOrCreate();
  EXPECT_TRUE(cds.XMLFull().contains(QStringLiteral("FieldName=\"m_Active\"")));
  EXPECT_TRUE(cds.XMLFull().contains(QStringLiteral("FieldName=\"l_Desc\"")));
  EXPECT_EQ(report.ds, &cds);
  EXPECT_EQ(lines.ds, lines.def->BoundDataSet());
  // Found although the case differs from LinesDS.
  EXPECT_EQ(report.lookup(QStringLiteral("LINESDS")), lines.def->BoundDataSet());
  ASSERT_NE(text.source, nullptr);
  EXPECT_EQ(text.source->DataSet(), lines.def->BoundDataSet());
  // The print text holds the run-time field definition, reached through the band's exchanged
  // definition.
  EXPECT_EQ(text.st.fieldDef, lines.def->FindField(QStringLiteral("l_Desc")));
  EXPECT_TRUE(sum.reportMaster);
  EXPECT_EQ(memo.vars[1]->fieldDef, rtMst->FindField(QStringLiteral("m_Name")));
  EXPECT_TRUE(cds.XMLFull().contains(QStringLiteral("FieldName=\"m_Acc\"")));
  // The row's own definition was exchanged as well, so its field is that of the copy used by the
  // lines band.
  EXPECT_EQ(rows.rows[1]->fieldDef, lines.def->FindField(QStringLiteral("l_Num")));
  EXPECT_TRUE(rows.rows[1]->def->IsRuntimeCopy);

  // The report registered before is refused as well; after the XML is generated no registration is
  // possible.
  EXPECT_EQ(cdsMessageOf<EDynamicCDSError>([&] { cds.RegisterReport(&report); }),
            QStringLiteral("XML is already generated - Can not register report after connecting to provider."));
  TDynamicCDS other;
  Report empty;
  EXPECT_EQ(cdsMessageOf<EDynamicCDSError>([&] { other.RegisterReport(&empty); }),
            QStringLiteral("DataDef is not set for DynamicCDS \"\""));
  other.SetDataDef(dm->dd());
  // A report with no bands and no definition is accepted, and it is enough to lock the definition:
  // even setting it to null is then refused.
  other.RegisterReport(&empty);
  EXPECT_EQ(cdsMessageOf<EDynamicCDSError>([&] { other.SetDataDef(nullptr); }),
            QStringLiteral("Report is already generated - Can not set DataDef after connecting to data controls."));
}

}  // namespace

// ---- grid footers, field grids and the controls of a field -------------------------

namespace {

// Records what a grid's footer is given. The alignment starts at the right, so a mirrored one
// shows as left, and binds is counted apart from source because a footer may be bound to nothing.
struct FooterText : TObject, IZfdDefFooter {
  bool free = false, fixCap = false;
  TDataSetDef* def = nullptr;
  QString field;
  TZfdAggOp agg = aoNone;
  TAlignment align = taRightJustify;
  TDataSource* source = nullptr;
  QString boundField;
  TDDField* fieldDef = nullptr;
  int binds = 0;
  bool HasFreeContent() const override { return free; }
  TDataSetDef* DefDataSetDef() const override { return def; }
  void SetDefDataSetDef(TDataSetDef* d) override { def = d; }
  QString DefFieldName() const override { return field; }
  void SetDefFieldName(const QString& n) override { field = n; }
  TZfdAggOp DefAggOp() const override { return agg; }
  bool FixCap() const override { return fixCap; }
  TAlignment Alignment() const override { return align; }
  void SetAlignment(TAlignment a) override { align = a; }
  void BindFooter(TDataSource* s, const QString& f, TDDField* d) override {
    ++binds;
    source = s;
    boundField = f;
    fieldDef = d;
  }
};

struct FooterColumn : TZfdColumn {
  FooterText footer;
  // The interface is asked for through a const method but must be writable, hence the cast on the
  // footer held inside the column.
  IZfdDefFooter* Footer() const override { return const_cast<FooterText*>(&footer); }
};

// Replaces the base grid's columns by its own list of columns with footers, and reports itself as
// left-to-right, which matters for the alignment of aggregates.
struct LtrGrid : TZfdGridOver<TPanel> {
  using TZfdGridOver::TZfdGridOver;
  // Columns are held by pointer, so the references to their footers that the test keeps stay valid
  // while more columns are added.
  std::vector<std::unique_ptr<FooterColumn>> fcols;
  FooterColumn* Add(const char* name) {
    fcols.push_back(std::make_unique<FooterColumn>());
    fcols.back()->designName = QString::fromLatin1(name);
    return fcols.back().get();
  }
  int DefColumnCount() const override { return int(fcols.size()); }
  IZfdDefColumn* DefColumn(int i) const override { return fcols[size_t(i)].get(); }
  bool IsRightToLeft() const override { return false; }
};

struct GridRow : TObject, IZfdDefRow {
  QString field;
  bool used = false;
  TDDField* fieldDef = nullptr;
  QString DefFieldName() const override { return field; }
  void SetDefFieldName(const QString& n) override { field = n; }
  bool UsedOnce() const override { return used; }
  void SetUsedOnce() override { used = true; }
  void SetDefFieldDef(TDDField* f) override { fieldDef = f; }
};

// A real panel, so that it can stand on the frame and be found there, which also has rows that
// each name a field.
struct FieldGrid : TPanel, IZfdDefFieldGrid {
  explicit FieldGrid(TComponent* owner) : TPanel(owner) {}
  TDataSetDef* def = nullptr;
  TDataSource* source = nullptr;
  std::vector<std::unique_ptr<GridRow>> rows;
  TDataSetDef* DefDataSetDef() const override { return def; }
  void SetDefDataSetDef(TDataSetDef* d) override { def = d; }
  void BindData(TDataSource* s, const QString&) override { source = s; }
  int RowCount() const override { return int(rows.size()); }
  IZfdDefRow* Row(int i) const override { return rows[size_t(i)].get(); }
};

// Four footers cover the cases: a sum, a count with a fixed caption, one with nothing to show, and
// one with free content. A field grid of the master stands beside them on the same frame.
TEST_F(DynamicCDSTest, GridFootersAndFieldGrids) {
  cds.SetDataDef(dm->dd());
  auto* grid = Create<LtrGrid>(form);
  grid->SetParent(frame);
  grid->def = dm->lines();
  FooterText& sum = grid->Add("l_Qty")->footer;
  sum.agg = aoSum;
  FooterText& fixed = grid->Add("l_Num")->footer;
  fixed.agg = aoCount;
  fixed.fixCap = true;
  FooterText& none = grid->Add("l_Desc")->footer;
  // With no aggregate and no free content this name has no meaning; registration is expected to
  // empty it.
  none.field = QStringLiteral("stale");
  // The column has no field, and its footer brings its own definition: it shows a master's field
  // inside a grid of the lines.
  FooterText& freeText = grid->Add("")->footer;
  freeText.free = true;
  freeText.def = dm->mst();
  freeText.field = QStringLiteral("m_Name");
  auto* fields = Create<FieldGrid>(form);
  fields->SetParent(frame);
  fields->def = dm->mst();
  for (const char* n : {"m_Code", "m_Acc"}) {
    fields->rows.push_back(std::make_unique<GridRow>());
    fields->rows.back()->field = QString::fromLatin1(n);
  }
  dm->mst()->FindField(QStringLiteral("m_Acc"))->OnEditBtnClick = [](TObject*) {};
  cds.RegisterFrame(frame);
  // The sum's footer now names an aggregate, not l_Qty itself, though the name still contains it.
  EXPECT_NE(sum.field, QStringLiteral("l_Qty"));
  EXPECT_TRUE(sum.field.contains(QStringLiteral("l_Qty"), Qt::CaseInsensitive)) << sum.field.toStdString();
  EXPECT_TRUE(none.field.isEmpty());
  EXPECT_TRUE(fields->rows[1]->used);

  cds.OpenOrCreate();
  TDataSet* lines = grid->def->BoundDataSet();
  ASSERT_NE(sum.source, nullptr);
  EXPECT_EQ(sum.source->DataSet(), lines);
  EXPECT_EQ(sum.boundField, sum.field);
  EXPECT_NE(sum.fieldDef, nullptr);
  // The aggregate is a field of the lines' data set, found under the name that registration wrote
  // into the footer.
  EXPECT_NE(lines->FindField(sum.field), nullptr);
  EXPECT_EQ(none.source, nullptr);
  // The empty footer is bound once like the others, but with no source.
  EXPECT_EQ(none.binds, 1);
  EXPECT_EQ(freeText.source->DataSet(), &cds);
  EXPECT_EQ(freeText.fieldDef, cds.GetDataSetDef()->FindField(QStringLiteral("m_Name")));
  // A left-to-right grid mirrors its aggregates, unless a caption is fixed.
  EXPECT_EQ(sum.align, taLeftJustify);
  EXPECT_EQ(fixed.align, taRightJustify);
  EXPECT_EQ(freeText.align, taRightJustify);
  EXPECT_EQ(fields->source->DataSet(), &cds);
  EXPECT_EQ(fields->rows[1]->fieldDef, cds.GetDataSetDef()->FindField(QStringLiteral("m_Acc")));
  EXPECT_NE(cds.FindField(QStringLiteral("m_Acc")), nullptr);
}

// Several controls show m_Name: two edits, a data text and a grid column. The test searches,
// focuses, enables and disables them by field name, whose case does not matter.
TEST_F(DynamicCDSTest, ControlsOfAField) {
  cds.SetDataDef(dm->dd());
  auto* a = add<TZfdDBEdit>("m_Name", dm->mst());
  auto* b = add<TZfdDBEdit>("M_NAME", dm->mst());
  auto* text = add<TZfdDBText>("m_Name", dm->mst());
  add<TZfdDBEdit>("l_Desc", dm->lines());
  auto* grid = Create<TZfdGridOver<TPanel>>(form);
  grid->SetParent(frame);
  grid->def = dm->mst();
  grid->AddColumn(QStringLiteral("m_Code"));
  TZfdColumn* nameCol = grid->AddColumn(QStringLiteral("m_Name"));
  // A label whose content the application object gives.
  TComponent owner(nullptr);
  TDataDef* appFields = Create<TDataDef>(&owner);
  TVirtualField* user =
      appFields->VirtualFields()->AddVirtualField(QStringLiteral("كاربر"), 60003, ducFree, dftString, 0, true, true);
  // The lookup is set for the whole program and captures locals of this test by reference, so it
  // is cleared again right after the opening. It answers only when not asked for printing.
  SetAppVirtualFieldLookup([&](int id, bool forPrint) { return !forPrint ? appFields->FindVirtualField(id) : nullptr; });
  auto* label = Create<TZfdLabel>(form);
  label->SetParent(frame);
  label->contentId = 60003;
  cds.RegisterFrame(frame);
  cds.OpenOrCreate();
  SetAppVirtualFieldLookup({});
  // The label gets the application's own field object, not a copy, so the pointers are equal.
  EXPECT_EQ(label->vf, user);
  // Of the controls showing the field, the grid is the one expected to have the column selected.
  cds.FocusFieldCtrl(QStringLiteral("M_NAME"));
  EXPECT_EQ(grid->selected, nameCol);
  std::vector<TComponent*> list;
  // The class narrows the search to the two edits; the text and the grid also show m_Name but are
  // not of that class.
  cds.ExtractCompList(&TDBEdit::StaticClassInfo(), QStringLiteral("m_name"), nullptr, nullptr, {}, list);
  EXPECT_EQ(list, (std::vector<TComponent*>{a, b}));
  list.clear();
  // A null class and an empty name do not restrict. The definition drops the edit of the lines,
  // the function drops b, and what remains comes in the order it was put on the frame.
  cds.ExtractCompList(nullptr, QString(), cds.GetDataSetDef(), nullptr,
                      [&](TComponent* c) { return c != b; }, list);
  EXPECT_EQ(list, (std::vector<TComponent*>{a, text, grid})) << "a grid shows no field of its own";
  list.clear();
  // Six are the two edits of m_Name, the data text, the edit of the lines, the grid and the label.
  cds.ExtractCompList(nullptr, QString(), nullptr, form, {}, list);
  EXPECT_EQ(list.size(), 6u) << "the frame stands on the form";
  list.clear();
  // The frame itself as the fourth argument finds none of them, while its form found all six.
  cds.ExtractCompList(nullptr, QString(), nullptr, frame, {}, list);
  EXPECT_TRUE(list.empty());

  // Enabling follows the field; data texts only when asked.
  cds.EnableFieldCtrls(QStringLiteral("m_Name"), false, nullptr, false);
  EXPECT_FALSE(a->Enabled());
  EXPECT_FALSE(b->Enabled());
  EXPECT_FALSE(nameCol->enabled);
  // Only the column of the named field is disabled; its neighbour for m_Code stays as it was.
  EXPECT_TRUE(grid->columns[0]->enabled);
  EXPECT_TRUE(text->Enabled());
  // This call reaches the data text as well, which the call before had left enabled.
  cds.SetFieldCtrlsState(QStringLiteral("m_Name"), 2, nullptr, 0);
  EXPECT_FALSE(a->Enabled());
  EXPECT_FALSE(text->Enabled());
}

// An edit that counts how often the data set's walks ask it what it is.
class TCountedEdit : public TZfdDBEdit {
 public:
  using TZfdDBEdit::TZfdDBEdit;
  // Shared by all instances, so it adds up over every edit of the frame, and it has to be set to
  // zero before a measurement.
  static inline int Asked = 0;
  // Counts the question and then answers as the plain edit does, so the data set behaves no
  // differently.
  TZfdCtrlKind ZfdCtrlKind() const override {
    ++Asked;
    return TZfdDBEdit::ZfdCtrlKind();
  }
};

// Enabling a field's controls, as every cursor move of a list does for its
// tag fields, visits those controls only: the frame's other controls are
// found once, not on every move, however many there are. A control put
// into the frame later is found all the same.
TEST_F(DynamicCDSTest, EnablingAFieldsControlsVisitsTheSameControlsForAFrameOfAnySize) {
  std::vector<int> visits;
  // The same steps with 10 and then 200 other edits; the counts are compared with each other, not
  // with a fixed number.
  for (const int others : {10, 200}) {
    SCOPED_TRACE(others);
    TForm* f = Create<TForm>(nullptr);
    TPanel* p = Create<TPanel>(f);
    p->SetParent(f);
    TDynamicCDS ds;
    ds.SetDataDef(dm->dd());
    auto edit = [&](const char* field) {
      auto* c = Create<TCountedEdit>(f);
      c->SetParent(p);
      c->st.def = dm->mst();
      c->st.fieldName = QString::fromLatin1(field);
      return c;
    };
    // The others alternate between m_Num and m_Code, so none of them shows m_Name.
    for (int i = 0; i < others; ++i)
      edit(i % 2 ? "m_Code" : "m_Num");
    TCountedEdit* name = edit("m_Name");
    ds.RegisterFrame(p);
    ds.OpenOrCreate();
    // This first call may look through the whole frame; the counter is set to zero after it, so
    // only the repeated calls are measured.
    ds.EnableFieldCtrls(QStringLiteral("m_Name"), true, nullptr, false);
    TCountedEdit::Asked = 0;
    // Five moves switch on, off, on, off, on, so the edit must end up enabled.
    for (int move = 0; move < 5; ++move)
      ds.EnableFieldCtrls(QStringLiteral("m_Name"), move % 2 == 0, nullptr, false);
    visits.push_back(TCountedEdit::Asked);
    EXPECT_TRUE(name->Enabled());
    // The first control on the panel shows m_Num and must not have been touched by any of the
    // moves.
    EXPECT_TRUE(p->Controls(0)->Enabled());

    // Added after registration and opening, and never registered itself; the name in capitals must
    // still match.
    TCountedEdit* later = edit("M_NAME");
    ds.EnableFieldCtrls(QStringLiteral("m_Name"), false, nullptr, false);
    EXPECT_FALSE(name->Enabled());
    EXPECT_FALSE(later->Enabled()) << "a control put in after the last walk";
    // After this the pointer is dead, so the next call must not use a list that still holds it.
    later->Free();
    ds.EnableFieldCtrls(QStringLiteral("m_Name"), true, nullptr, false);
    EXPECT_TRUE(name->Enabled()) << "a control taken out is no longer visited";
    // The data set is closed while its controls still exist; it leaves scope only after the form
    // is gone.
    ds.Close();
    f->Free();
  }
  EXPECT_EQ(visits[0], visits[1]);
}

}  // namespace
