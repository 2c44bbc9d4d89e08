// The base of every screen that shows server data: a child frame with a
// master and a detail tool bar, the menus of paging, jumping and
// re-reading, the keyboard map of data screens, and the stored form
// definition that may replace its built-in areas. It owns no dataset: its
// descendants name their datasets through the virtual operations
// (GetMstCDS, GetDetCDS, GetFrameCDS), the master frame its own dynamic
// dataset, a slave frame its master's.
//
//   class TUnitsFrame : public TMasterCDSFrame { ... };   // names its grid
//   frame->ApplyUpdates();      // F2: the change log to the server
//   frame->RefreshData(true);   // F5: re-read, closing when it cannot
//
// Reading again keeps the master and detail record numbers; a deadlock on
// the server is offered for another try. Answering No to the question
// about pending changes keeps them and does not reload.
#pragma once

#include "controls/ZfdTypes.h"
#include "core/ui/OrvaCDSSearch.h"
#include "ui/framework/ChildFrame.h"

#include <memory>

class TClientDataSet;
class TDataDef;
class TDataSet;
class TDataSetDef;
class TDOMDocument;
class TDynamicCDS;
class TImageList;
class TLabel;
class TMenuItem;
class TOrvaCDS;
class TPrnTemplate;
class TZpdPrintDlg;
class TPanel;
class TPopupMenu;
class TRecNumLocateDlg;
class TSearchDlg;
class TToolBar;
class TToolButton;
class TZfdDBGrid;
class TZfdForm;
class TZfdFrame;
class TZfdNumEdit;

inline constexpr char SMstCDSNotAssigned[] = "MstCDS is not Assigned!";
inline constexpr char SCannotChangeZfdNum[] = "Can not change ZfdNum after a call to DoCreate.";
inline constexpr char SFrameCDSNotAssigned[] = "FrameCDS is not Assigned.";
inline constexpr char SFrameCDSActiveInDesign[] = "FrameCDS should not be active in design time.";
inline constexpr char SCancelUpdatesQuestion[] =
    "انجام اين كار منجر به حذف تغييرات انجام شده در اطلاعات ميگردد. آيا تاييد ميكنيد؟";
inline constexpr char SRetryReadQuestion[] = "سعي دوباره براي خواندن دادهها از سرور؟";
inline constexpr char SDeadlockVictim[] = "deadlock victim";
inline constexpr char SClearFieldQuestion[] = "تاييد حذف محتواي \"%s\"";
inline constexpr char SPacketRecordsCaption[] = "%d سطر در هر صفحه";
inline constexpr char SOverrideCreatePrnTemplate[] =
    "Please override \"CreatePrnTemplate\" method in your frame.\rYou also need to override \"CreatePrnDlg\" "
    "method as well.";
inline constexpr char SOverrideCreatePrnDlg[] = "Please override \"CreatePrnDlg\" method in your frame.";
inline constexpr char SFilterShortCutSuffix[] = " (Ctrl+F3)";

// The image of the report-conditions button that FilterButton looks for.
inline constexpr int FilterImageIndex = 21;
// Posted to a dataset frame to re-read after the running event handler.
inline constexpr unsigned WM_REFRESHDATA = WM_APP + 1;

// Parts of a stored form definition, in the order of their columns.
enum TDfmPart : int { dpForm = 0, dpMstHdr = 1, dpDetHdr = 2, dpDet = 3, dpDetFtr = 4, dpMstFtr = 5 };

// The window the form-definition dialog shows a design instance in, handed
// to its callback with the stored form's editor data.
using TShowForDesignCallback = std::function<void(void* Data, TCustomForm* Window, TDOMDocument* XMLData)>;
struct TShowForDesignResult {
  TPosition Position = poDesigned;
  TWindowState WindowState = wsNormal;
  int Left = 0, Top = 0, Width = 0, Height = 0;
};

class TBaseCDSFrame : public TChildFrame {
  VIVUR_CLASS(TBaseCDSFrame)
 public:
  TBaseCDSFrame(TComponent* owner, TOrvaCDS* zfdCDS, int zfdNum, TParentForm* parentForm, TChildFrame* parentFrame,
                int imageIndex);
  ~TBaseCDSFrame() override;
  QStringList DfmResources() const override;
  void AfterConstruction() override;
  void BeforeDestruction() override;

  // The second and third constructors: an instance for the form designer
  // (no data, tool bars disabled) and the one the designer builds its
  // default form from. Construct with the plain constructor, then call one
  // of these before AfterConstruction.
  virtual void CreateForDesign(TBaseCDSFrame* masterFrame, TOrvaCDS* zfdCDS, int zfdNum, bool skipFormDef);
  virtual void CreateInDesigner(TBaseCDSFrame* masterFrame);

  // ---- components of the form ----
  TToolBar *tb_Master = nullptr, *tb_Detail = nullptr;
  TToolButton *btn_Last = nullptr, *btn_Next = nullptr, *btn_Prev = nullptr, *btn_First = nullptr,
              *btn_Jump = nullptr, *btn_ClearField = nullptr, *btn_Delete = nullptr, *btn_Insert = nullptr,
              *btn_GridEdit = nullptr, *btn_EditByDlg = nullptr, *btn_View = nullptr, *btn_Refresh = nullptr,
              *btn_CancelUpdates = nullptr, *btn_ApplyUpdates = nullptr, *btn_SaveAndNew = nullptr,
              *btn_Print = nullptr, *btn_Excel = nullptr, *btn_Options = nullptr, *btn_LastPage = nullptr,
              *btn_NextPage = nullptr, *btn_PrevPage = nullptr, *btn_FirstPage = nullptr;
  TToolButton *sep_Jump = nullptr, *sep_RecNav = nullptr, *sep_Edit = nullptr, *sep_Options = nullptr,
              *sep_Page = nullptr;
  TToolButton *btn_DetLast = nullptr, *btn_DetNext = nullptr, *btn_DetPrev = nullptr, *btn_DetFirst = nullptr,
              *btn_DetJump = nullptr, *btn_DetClearField = nullptr, *btn_DetDelete = nullptr,
              *btn_DetInsert = nullptr, *btn_DetGridEdit = nullptr, *btn_DetEditByDlg = nullptr,
              *btn_DetView = nullptr, *btn_DetRefresh = nullptr;
  TPanel* pnl_PageNum = nullptr;
  TLabel* lbl_PageNum = nullptr;
  TZfdNumEdit* edt_PageNum = nullptr;
  TPopupMenu *OptionsMenu = nullptr, *JumpMenu = nullptr, *DetJumpMenu = nullptr, *RefreshMenu = nullptr;
  TMenuItem *mi_AutoApply = nullptr, *mi_LowPacketRecords = nullptr, *mi_MediumPacketRecords = nullptr,
            *mi_HighPacketRecords = nullptr, *mi_NoPacketRecords = nullptr;
  TMenuItem *mi_Jump = nullptr, *mi_Find = nullptr, *mi_FindNext = nullptr, *mi_Replace = nullptr;
  TMenuItem *mi_DetJump = nullptr, *mi_DetFind = nullptr, *mi_DetFindNext = nullptr, *mi_DetReplace = nullptr;
  TMenuItem *mi_Refresh = nullptr, *mi_UndoLastChange = nullptr, *mi_RevertRecord = nullptr;
  TImageList* imgl_CDSFrame = nullptr;

  // ---- fields ----
  TOrvaCDS* ZfdCDS = nullptr;
  int ZfdNum() const { return zfdNum_; }
  void SetZfdNum(int value);
  bool FormDefLoaded = false;
  bool SkipFormDef = false;
  bool DesignInstance = false;
  bool MadeInDesigner = false;
  bool EscCloses = false;
  QString FormXMLData;
  TFindComponentInstanceEvent FindComponentInstance;
  std::unique_ptr<TOrvaCDSConsumer> Consumer;
  std::function<void(TOrvaCDS*)> OnRecCountChanged, OnPageChanged, OnAutoApplyChanged;
  QString MstSearchField, DetSearchField;
  TOrvaCDSLocateInf MstLocateInf, DetLocateInf;
  TToolButton* FilterButton = nullptr;

  // With Auto false the creation step waits for SetZfdNum.
  void SetAutoCreate(bool autoCreate);
  void PostRefreshData(bool closeOnFail);
  void SetTempCursor(int cursor);
  void RestoreCursor();
  static void CountDeltaChanges(const QByteArray& delta, int& modified, int& inserted, int& deleted);
  bool ClickButton(TToolButton* button);
  bool ClickBarButton(TToolBar* toolBar, TToolButton* button);
  bool ClickBarMenuItem(TMenuItem* menuItem, TToolBar* toolBar, TToolButton* button);

  // ---- virtual operations ----
  virtual TRecNumLocateDlg* CreateMstLocateDlg();
  virtual TRecNumLocateDlg* CreateDetLocateDlg() { return CreateMstLocateDlg(); }
  virtual void NeedMstLocateDlg();
  virtual void UpdateMstLocateDlg();
  virtual void MstLocate();
  virtual void NeedDetLocateDlg();
  virtual void UpdateDetLocateDlg();
  virtual void DetLocate();
  // The search dialogs: created on first need and loaded with the
  // dataset's definition and the default search field (none without a
  // definition); the report frame's override sets its report index.
  virtual TSearchDlg* CreateMstSearchDlg();
  virtual TSearchDlg* CreateDetSearchDlg() { return CreateMstSearchDlg(); }
  virtual TSearchDlg* GetMstSearchDlg();
  virtual TSearchDlg* GetDetSearchDlg();
  virtual void AttachConsumer();
  virtual void DetachConsumer();
  virtual void SetupPacketMenu();
  virtual TOrvaCDS* GetMstCDS() { return nullptr; }
  virtual TZfdDBGrid* GetMstGrid();
  virtual TZfdDBGrid* GetDetGrid();
  virtual TDynamicCDS* GetFrameCDS() { return nullptr; }
  virtual TOrvaCDS* GetDetCDS() { return nullptr; }
  virtual TDataSetDef* GetDetDSD() { return nullptr; }
  virtual int GetHighPacketRecords() { return -1; }
  virtual int GetLowPacketRecords() { return -1; }
  virtual int GetMediumPacketRecords() { return -1; }
  virtual void AdvanceDfmPos(int& pos, int height, TAlign align);
  virtual TZfdFrame* CreateDetDfmFrame();
  virtual TZfdFrame* CreateDetFtrDfmFrame(int& pos);
  virtual TZfdFrame* CreateDetHdrDfmFrame(int& pos);
  virtual TZfdFrame* CreateMstFtrDfmFrame(int& pos);
  virtual TZfdFrame* CreateMstHdrDfmFrame(int& pos);
  virtual void DfmFrameCreated(int part, TZfdFrame* frame) {}
  virtual void FormDfmApplied(TZfdForm* form) {}
  virtual void GetDfmFieldName(int part, QString& name);
  virtual TZfdFrame* CreateDfmFrame(int part, TAlign align, int& pos);
  virtual void ApplyFormDfm();
  virtual TZfdDBGrid* FindGrid(TDataSetDef* dataSetDef);
  virtual TRecNumLocateDlg* GetMstLocateDlg();
  virtual TRecNumLocateDlg* GetDetLocateDlg();
  virtual bool ApplyUpdates();
  virtual bool CancelUpdates(bool noAsk);
  virtual bool DeleteRecord();
  virtual TWinControl* GetDfmParent() { return this; }
  virtual void EnterGridEdit();
  virtual void EnterDetGridEdit();
  virtual void LeaveGridEdit();
  virtual void LeaveDetGridEdit();
  virtual void BeforeLoadFrameDfm() {}
  virtual void LoadFrameDfm();
  virtual void ClearField(TDataSet* dataSet);
  virtual void RefreshData(bool closeOnFail);
  virtual void BeginReadWait() {}
  virtual void BeginSaveWait() {}
  virtual void EndServerWait() {}
  virtual void DataDefChanged(TDataDef* dataDef);
  virtual void DetailDSDChanged(TDataSetDef* dsd);
  // The print hook of report screens: the template and the dialog stay
  // none here (no print); screens hand their state to the template.
  virtual TPrnTemplate* CreatePrnTemplate() { return nullptr; }
  virtual void PreparePrnTemplate(TPrnTemplate* tmpl) {}
  virtual TZpdPrintDlg* CreatePrnDlg() { return nullptr; }
  // The spreadsheet export asks these for every record and every visible
  // cell of a written record (ColumnIndex among all the grid's columns):
  // clearing Export leaves it out, Color is its background.
  virtual void GridToExcelRow(bool& Export, TColor& Color) {}
  virtual void GridToExcelCell(int ColumnIndex, bool& Export, TColor& Color) {}

  // ---- overrides ----
  void DoCreate() override;
  bool CloseQuery(bool onlySelf) override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  void AssignFormLook(TCustomForm* form) override;
  void AssignLookToForm(TCustomForm* form) override;
  void WndProc(TMessage& message) override;

  // ---- handlers of the tool bars and menus ----
  void btn_LastClick(TObject* Sender);
  void btn_NextClick(TObject* Sender);
  void btn_PrevClick(TObject* Sender);
  void btn_FirstClick(TObject* Sender);
  void btn_ClearFieldClick(TObject* Sender);
  void btn_DeleteClick(TObject* Sender);
  virtual void btn_InsertClick(TObject* Sender);
  void btn_GridEditClick(TObject* Sender);
  void btn_RefreshClick(TObject* Sender);
  void btn_CancelUpdatesClick(TObject* Sender);
  void btn_ApplyUpdatesClick(TObject* Sender);
  void btn_PrintClick(TObject* Sender);
  // The master grid, or else the detail grid, to a new spreadsheet.
  void btn_ExcelClick(TObject* Sender);
  void btn_LastPageClick(TObject* Sender);
  void btn_NextPageClick(TObject* Sender);
  void btn_PrevPageClick(TObject* Sender);
  void btn_FirstPageClick(TObject* Sender);
  void edt_PageKeyPress(TObject* Sender, QChar& Key);
  void btn_DetLastClick(TObject* Sender);
  void btn_DetNextClick(TObject* Sender);
  void btn_DetPrevClick(TObject* Sender);
  void btn_DetFirstClick(TObject* Sender);
  void btn_DetClearFieldClick(TObject* Sender);
  void btn_DetDeleteClick(TObject* Sender);
  virtual void btn_DetInsertClick(TObject* Sender);
  void btn_DetGridEditClick(TObject* Sender);
  void btn_DetRefreshClick(TObject* Sender);
  void mi_AutoApplyClick(TObject* Sender);
  void mi_PacketRecordsClick(TObject* Sender);
  void OptionsMenuPopup(TObject* Sender);
  void mi_JumpClick(TObject* Sender);
  void mi_FindClick(TObject* Sender);
  void mi_FindNextClick(TObject* Sender);
  void mi_DetJumpClick(TObject* Sender);
  void mi_DetFindClick(TObject* Sender);
  void mi_DetFindNextClick(TObject* Sender);
  void RefreshMenuPopup(TObject* Sender);
  void mi_UndoLastChangeClick(TObject* Sender);
  void mi_RevertRecordClick(TObject* Sender);

 protected:
  // Moves to record n over all pages of the dataset as the go-to-row
  // request asks (relative, or absolute with negatives from the end).
  static void LocateByRequest(TOrvaCDS* dataSet, bool relative, int count);
  void insertInto(TOrvaCDS* dataSet, TToolButton* gridEdit, TToolButton* editByDlg);
  // The page panel follows the visible buttons of the master tool bar.
  void placePageNumPanel();
  // In-place editing or whole-row selection of a grid, the selected column
  // kept, and its switch down or up.
  // The grid in cell editing (or row selection) without touching the button.
  void applyGridEdit(TZfdDBGrid* grid, bool editing);
  void setGridEdit(TZfdDBGrid* grid, TToolButton* button, bool editing);

 private:
  void findFilterButton();
  void setupGrids();
  // Post a pending edit and let the dataset's own check of pending changes
  // run; throws EAbort when the user keeps them.
  void checkPendings(TOrvaCDS* dataSet);
  void refreshLoop(TOrvaCDS* mst, TOrvaCDS* det, int mstRec, int detRec);
  bool isMarkedRows(TZfdDBGrid* grid) const;
  bool toolBarOffersEditing(TToolBar* bar, TToolButton* gridEdit, TToolButton* editByDlg) const;

  int zfdNum_ = 0;
  TZfdDBGrid *mstGrid_ = nullptr, *detGrid_ = nullptr;
  bool mstGridFound_ = false, detGridFound_ = false;
  TRecNumLocateDlg *mstLocateDlg_ = nullptr, *detLocateDlg_ = nullptr;
  TSearchDlg *mstSearchDlg_ = nullptr, *detSearchDlg_ = nullptr;
  // Shows the dialog and searches with its record, kept for F3.
  void runSearch(TSearchDlg* dlg, TOrvaCDS* dataSet, TOrvaCDSLocateInf& kept);
  TSearchDlg* needSearchDlg(TSearchDlg*& dlg, bool detail);
  int savedCursor_ = 0;
  bool cursorSaved_ = false;
};

// Shows a design instance of a screen frame in its floating window for the
// form-definition dialog; the window's geometry comes back in result.
void ShowFrameForDesign(TBaseCDSFrame* frame, const TShowForDesignCallback& callback, void* callbackData,
                        TShowForDesignResult& result);

// The classes a stored form definition may create: the designable controls.
bool IsFormDefClassAllowed(const TClassInfo& cls);
// Reads a stored definition's text into root: designable classes only, no
// handler bound, the DFM reader's limits.
void ReadFormDefText(const QString& text, TComponent* root, const TFindComponentInstanceEvent& onFindInstance);
