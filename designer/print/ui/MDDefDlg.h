// The column-set definition dialog of one report kind: the kind's column
// sets (`_PrnMetaData`) in a grid, each tied to a print template of the
// kind. Column sets are added and renamed with their template, copied,
// ordered, deleted, previewed over their template and carried in exchange
// files; every change is applied to the server at once.
//
//   TMDDefDlg               the dialog.
//   TMDEditDlg              names a column set and picks its template.
//   TSelectTmplForXMLMDDlg  picks the template of an imported column set.
//
// OpenColumnSetDlg opens the dialog of a kind, one per kind.
#pragma once

#include "designer/print/ui/TmplSelectDlg.h"
#include "designer/print/ui/ZpdDefDlg.h"

class TDBGrid;
class TEdit;

inline constexpr char SMDDefsCaption[] = "تعريف مجموعه ستونهاي چاپي";
inline constexpr char SMDEditCaption[] = "تعريف يك مجموعه ستون چاپي";
inline constexpr char SMDEditDlgCaption[] = "تدوين يك مجموعه ستون چاپي";
inline constexpr char SMDNoName[] = "نام مجموعه ستون تعيين نشده است.";
inline constexpr char SMDConfirmDelete[] = "تاييد حذف مجموعه ستون تحت مكان نما.";
inline constexpr char SMDConfirmCopy[] = "تاييد كپي (تكرار) مجموعه ستون تحت مكان نما.";
inline constexpr char SMDFileDesc[] = "تعريف مجموعه ستون چاپي\rنوع: %1\rنام مجموعه ستون: %2";
inline constexpr char SMDTemplateNotFound[] = "فرم چاپي مربوط به مجموعه ستونها يافت نشد!";
inline constexpr char SMDFileOtherKind[] = "فايل xml حاوي تعريف مجموعه ستون چاپي از نوع \"%1\" نيست.";
inline constexpr char SMDFileNoName[] = "مجموعه ستون چاپي موجود در فايل xml فاقد \"نام\" است.";
inline constexpr char SMDFileMakerOtherKind[] =
    "يك مجموعه ستون پيش فرض اروا با همين كد در سيستم موجود است ولي مربوط به نوع ديگري از مجموعه ستونهاي چاپي "
    "ميباشد!";
inline constexpr char SMDFileMakerNotListed[] =
    "مجموعه ستون پيش فرض اروای موجود در فايل xml در سيستم موجود است ولي در فهرست مجموعه ستونها ديده نميشود. لطفا "
    "پنجره تعريف مجموعه ستونها را ببنديد و مجددا آنرا احضار نماييد.";
inline constexpr char SMDFileNoMakerTemplate[] = "فرم چاپي پيش فرض اروای مربوط به مجموعه ستون، در سيستم وجود ندارد.\r\r";
inline constexpr char SMDFileReplace[] =
    "تاييد \"جايگزيني\" تعريف يك مجموعه ستون چاپي پيشفرض اروا با محتويات يك فايل صادره XML.\r\r";
inline constexpr char SMDFileImport[] = "تاييد فراخواني تعريف يك مجموعه ستون چاپي از فايل صادره XML.\r\r";
inline constexpr char SMDFileName[] = "نام مجموعه ستون: %1";
inline constexpr char SMDNoEditor[] = "The column-set editor is not available.";
// Facility 20: deleting a column set.
inline constexpr int MDDeleteFacility = 20;

class TMDEditDlg;

class TMDDefDlg : public TBaseDefDlg {
  VIVUR_CLASS(TMDDefDlg)
 public:
  // `templates`: the application's single-template dataset; `broker`: its
  // connection broker. `templateClass` may be empty (no content, no
  // preview).
  TMDDefDlg(TComponent* owner, TPrnTemplateFactory templateClass, TOrvaCDS* templates, int kind, TDataDef* dataDef,
            IAppServer* broker);
  ~TMDDefDlg() override;
  void AfterConstruction() override;

  // ---- components
  std::unique_ptr<TOrvaCDS> MDDefCDS;
  TDataSource* ds_MDDef = nullptr;
  TDBGrid* dbg_MDDef = nullptr;
  TToolBar* tb_MDDef = nullptr;
  TToolButton *btn_Add = nullptr, *btn_Modify = nullptr, *btn_ModifyContent = nullptr, *btn_Delete = nullptr,
              *btn_Copy = nullptr, *btn_MoveUp = nullptr, *btn_MoveDown = nullptr, *btn_Preview = nullptr,
              *btn_SaveXML = nullptr, *btn_LoadXML = nullptr, *btn_Exit = nullptr;

  TPrnTemplateFactory TemplateClass;
  TOrvaCDS* Templates = nullptr;  // not owned
  // The main window told after every change (none: nobody).
  TParentMainForm* MainWindow = nullptr;
  // The keys held, as the chords read them (tests set their own).
  std::function<TShiftState()> KeysHeld;
  const QString& GroupName() const { return groupName_; }
  void SetGroupName(const QString& name);

  // ---- the catalogue
  int GetKind() const override;
  void SetKind(int kind) override;
  void GetFrameIds(bool isNew, int partKind, TPersistent* component, std::vector<int>& ids) override;
  const TClassInfo* GetFrameClass(bool isNew, int partKind, int id, TPersistent* component) override;
  QString GetComponentDesc(TPersistent* component) override;
  QString GetFrameCaption(int id) override;
  QString GetPartCaption(int partKind) override { return QString(); }
  QString GetEditCaption(int partKind) override;

  // ---- introduced operations, in slot order
  virtual void SetRecordFields(const QString& name, int templateNum);
  virtual void WriteXMLAttributes(TDOMNode& element) {}
  virtual void SetExtraFields(bool replacing, TDOMNode& element) {}
  virtual void CheckXMLImport(TDOMDocument& document) {}
  virtual TMDEditDlg* CreateEditDlg();

  // ---- handlers
  void btn_AddModifyClick(TObject* sender);
  void btn_ModifyContentClick(TObject* sender);
  void btn_DeleteClick(TObject* sender);
  void btn_CopyClick(TObject* sender);
  void btn_MoveClick(TObject* sender);
  void btn_PreviewClick(TObject* sender);
  void btn_SaveXMLClick(TObject* sender);
  void btn_LoadXMLClick(TObject* sender);
  void btn_ExitClick(TObject* sender);
  void MDDefCDSAfterScroll();
  void MDDefCDSBeforeDelete();
  // The editor's save: the model text into the current row.
  void SaveContent(const QString& text);

  // The current row over its template, unbound, for preview; the caller
  // frees it.
  TPrnTemplate* CreatePreviewTemplate();
  // ---- exchange files
  void SaveToXMLFile(const QString& fileName);
  void LoadFromXMLFile(const QString& fileName);

 protected:
  // The column-set editor over the row's template and text (the editor
  // sets it); its save runs SaveContent.
  virtual void EditContent(int templateNum, const QString& name, const QString& dfm);
  // The report engine's modal preview of a template.
  virtual void ShowPreview(TPrnTemplate* tmpl);
  // The text window the Exit chord shows the text in.
  virtual void ShowColumnSetText(const QString& text);
  // The template chooser of an import; false on Cancel.
  virtual bool SelectTemplate(const QString& name, const QString& templateName, int& templateNum);

 private:
  bool held(TShiftState keys) const;
  bool hasRows() const;
  bool makerRow() const;
  void changed();
  QString groupName_;
  int kind_ = 0;
};

class TMDEditDlg : public TTmplSelectDlg {
  VIVUR_CLASS(TMDEditDlg)
 public:
  using TTmplSelectDlg::TTmplSelectDlg;
  void AfterConstruction() override;
  TLabel* lbl_Name = nullptr;
  TEdit* edt_Name = nullptr;
  void SetMDName(const QString& name);
  QString GetMDName() const;
  void CheckSelection() override;
};

class TSelectTmplForXMLMDDlg : public TTmplSelectDlg {
  VIVUR_CLASS(TSelectTmplForXMLMDDlg)
 public:
  using TTmplSelectDlg::TTmplSelectDlg;
  void AfterConstruction() override;
  TLabel *lbl_Msg = nullptr, *lbl_MDName = nullptr, *lbl_OrgTmplName = nullptr;
};

// The template chooser of an imported column set: true on OK with the
// chosen number in `templateNum` (which also preselects a node when above
// 0).
bool SelectTmplForXMLMD(const QString& mdName, const QString& templateName, int kind, int& templateNum,
                        IAppServer* broker);

// Opens the column-set dialog of `kind` on the main window, or brings its
// open one forward; without a main window it runs modally and goes. An
// empty group name keeps the data definition's.
TMDDefDlg* OpenColumnSetDlg(TParentMainForm* mainWindow, TDataDef* dataDef, int kind,
                            TPrnTemplateFactory templateClass, const QString& groupName = QString());
