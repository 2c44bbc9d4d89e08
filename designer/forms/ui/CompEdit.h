// The component editor: the modal dialog of tab pages in which one
// designable component (a control of a designed part, a grid column, a
// field-grid row, a design section, the designed form, a print component)
// is edited.
//
//   TceFrame       the base of every editor page of every module: it reads
//                  the component into its controls and writes them back.
//   TCompEditDlg   the dialog: it asks its definition dialog which pages a
//                  component gets (ids, classes, captions), loads them in
//                  order, saves them in order and carries the notices pages
//                  send one another (fonts, colours, the chosen field).
//
// Page classes register with a maker taking (owner, editor)
// (RegisterCeFrame<T>); a definition dialog's catalogue names them by id,
// and an id whose class has no maker gets no page.
//
// The callers' order: document from the component's XMLData, Setup, then
// Execute, which shows the dialog, saves on OK (or previous or next),
// stores the document's root back and shows the dialog again after a
// refused save; Cancel after a refused save gives the component back as it
// was before Setup.
#pragma once

#include "platform/ui/Forms.h"

#include <functional>
#include <memory>
#include <vector>

class TBaseDefDlg;
class TButton;
class TCompEditDlg;
class TDataDef;
class TDataSetDef;
class TDDField;
class TComboBox;
class TDOMDocument;
class TFont;
class TPageControl;
class TTabSheet;
class TceEditBtnsFrame;
class TceVisualFrame;

inline constexpr char SCompEditCaption[] = "تدوين يك مولفه";
inline constexpr char SCompEditUnknownFrame[] = "Unknown Frame";
inline constexpr char SCompEditNotAssigned[] = "تعيين نشده";
inline constexpr char SCompEditAutoFillEllipsis[] =
    "به علت وجود تكمه \"انتخاب محتوي\" تعيين خودكار مكان با پر كردن فضا ميسر نيست.";
inline constexpr char SCompEditAutoFillCalcCalen[] =
    "انجام اين تغيير منجر به حذف تكمههاي ماشين حساب و تقويم خواهد شد. تاييد ميكنيد؟";
inline constexpr char SCompEditAutoFillTitle[] = "انجام اين تغيير منجر به حذف \"عنوان\" خواهد شد. تاييد ميكنيد؟";
inline constexpr char SCompEditDropAutoFill[] =
    "وجود \"%1\" با حالت \"پركردن خودكار فضا\" همخواني ندارد. انجام اين تغيير منجر به حذف حالت \"تعيين مكان و "
    "اندازه به طور خودكار\" خواهد شد. ";
inline constexpr char SCompEditDropAutoFillAsk[] = "آيا تاييد ميكنيد؟";
inline constexpr char SCompEditButton[] = "تكمه";
inline constexpr char SCompEditTitle[] = "عنوان";

class TceFrame : public TFrame {
  VIVUR_CLASS(TceFrame)
 public:
  TceFrame(TComponent* owner, TCompEditDlg* editor);

  TCompEditDlg* Editor = nullptr;
  int PageId = 0;
  QString Caption;

  // ---- introduced operations, in slot order (the maker registered for
  // the class stands for the virtual constructor)
  virtual void LoadFromComponent(TDOMDocument* document, TPersistent* component) {}
  // Checks first and raises with the refusal's message; then writes.
  virtual void SaveToComponent(TDOMDocument* document, TPersistent* component) {}
  virtual void FontChanged(const TFont* font) {}
  virtual void ColorChanged(TColor color) {}
  // A page that takes the key sets it to 0.
  virtual void HandleShortCut(quint16& key, TShiftState shift) {}

  // ---- services
  TDataDef* GetDataDef() const;
  int GetDefKind() const;
  // "تعيين نشده" first, then the visible fields of the definition the
  // filter accepts and the application allows for the kind; the field
  // named `fieldName` (ignoring case) selected when `selectByName`.
  void FillFieldCombo(TDataSetDef* dataSetDef, TComboBox* combo, const std::function<bool(TDDField*)>& filter,
                      bool selectByName, const QString& fieldName);
  // The field of the selected item; none for the first or no item.
  static TDDField* FieldOfCombo(const TComboBox* combo);
};

// The pages of the later sections implement these so that the editor can
// reach them without knowing their classes.
class ICeCaptionPage {  // bound-label, column-title and field-caption pages
 public:
  virtual ~ICeCaptionPage() = default;
  // A caption that still shows `oldCaption` becomes `newCaption`.
  virtual void CaptionDefault(const QString& oldCaption, const QString& newCaption) = 0;
  // The component has a title (a bound label that exists).
  virtual bool HasTitle() const { return false; }
  virtual void DropTitle() {}
};
class ICeLayoutPage {  // the layout page
 public:
  virtual ~ICeLayoutPage() = default;
  virtual bool FillsSpace() const = 0;  // a fill mode other than none
  virtual void DropFill() = 0;          // the fill mode becomes none
};

// The field a designed control shows, whatever its class calls it (a grid
// column's designed "_FieldName", else "FieldName" or "DataField").
QString BoundFieldName(TPersistent* component);

// The maker of a page class.
using TceFrameMaker = std::function<TceFrame*(TComponent* owner, TCompEditDlg* editor)>;
void RegisterCeFrameClass(const TClassInfo& cls, TceFrameMaker maker);
template <class T>
void RegisterCeFrame() {
  RegisterCeFrameClass(T::StaticClassInfo(),
                       [](TComponent* owner, TCompEditDlg* editor) { return Create<T>(owner, editor); });
}
// Registers the pages of this folder.
void RegisterCoreCeFrames();

// The screen-form catalogue: the class name and the tab caption of a page
// id (empty name for an unknown id), and the ids of a component's pages.
QString ScreenFrameClassName(int id);
QString ScreenFrameCaption(int id);
std::vector<int> ScreenFrameIds(const TPersistent* component);
// The registered class of a class name, when it is a page class.
const TClassInfo* CeFrameClass(const QString& className);

class TCompEditDlg : public TForm {
  VIVUR_CLASS(TCompEditDlg)
 public:
  // States of the previous and next buttons: 0 hidden, 1 shown disabled,
  // 2 shown enabled.
  TCompEditDlg(TComponent* owner, TBaseDefDlg* defDlg, int nextState, int prevState);
  ~TCompEditDlg() override;
  void AfterConstruction() override;

  TPageControl* PageControl = nullptr;
  TButton *btn_OK = nullptr, *btn_Cancel = nullptr, *btn_Prev = nullptr, *btn_Next = nullptr;
  TBaseDefDlg* DefDlg = nullptr;  // not owned
  std::vector<TceFrame*> Pages;   // owned by their sheets
  int PartKind = 0;
  bool IsNew = false;

  void Setup(bool isNew, int partKind, TDOMDocument* document, TPersistent* component);
  // Every page's save in page order; a page's refusal passes on.
  void SaveToComponent(TDOMDocument* document, TPersistent* component);
  // The callers' loop: shows the dialog; on OK, previous or next saves,
  // lets `store` write the document back and answers the result; a refused
  // save shows its message (none for a silent abort) and the dialog again.
  // Cancel after a refused save gives the component back its state from
  // before Setup.
  // `before` runs before each save attempt, `after` after it (also when
  // refused).
  int Execute(TDOMDocument* document, TPersistent* component, const std::function<void()>& store,
              const std::function<void()>& before = {}, const std::function<void()>& after = {});

  TDataDef* GetDataDef() const;
  TceFrame* GetPage(int index) const { return Pages.at(size_t(index)); }
  int GetPageCount() const { return int(Pages.size()); }
  TceFrame* FindPage(const TClassInfo& cls) const;
  TceFrame* FindPage(const QString& className) const;
  TceEditBtnsFrame* FindEditBtnsFrame() const;
  TceVisualFrame* FindVisualFrame() const;

  void ColorChanged(TColor color);
  void FontChanged(const TFont* font);
  // The content page's field of a screen control changed.
  void FormFieldChanged(TDDField* field);
  // The same for a column-set cell and a print control.
  void CellFieldChanged(TDDField* field);
  void PrintFieldChanged(TDDField* field);
  void SetBoundLabelDefault(const QString& oldCaption, const QString& newCaption);
  void SetPrintBoundLabelDefault(const QString& oldCaption, const QString& newCaption);
  void SetColTitleDefault(const QString& oldCaption, const QString& newCaption);
  void SetFieldCaptionDefault(const QString& oldCaption, const QString& newCaption);
  // The layout page asks before it fills its space automatically.
  bool CheckAutoFill();
  // The bound-label and edit-buttons pages ask before adding a title or a
  // button while the layout page fills its space.
  bool ConfirmDropAutoFill(bool isButton, bool informOnly);
  // A page changed the component while loading: Cancel gives it back.
  void ComponentChangedOnLoad() { loadChanged_ = true; }
  // With a columns page: its preview grid takes what the grid, layout
  // and visual pages hold now, so that it looks as the saved grid will.
  void RefreshColumnsPreview();

  // The shortcut walk: the form's own, then the pages in order.
  bool IsShortCut(quint16 shortCut) override;

 private:
  void forwardCaption(const char* pageClass, const QString& oldCaption, const QString& newCaption);
  ICeLayoutPage* layoutPage() const;
  struct Snapshot;
  std::unique_ptr<Snapshot> snapshot_;
  bool saveTried_ = false;
  bool loadChanged_ = false;
};

// A second editor for a part of the component `outer` edits (none: a
// stand-alone one): the same definition dialog, 20 pixels right of and
// below `outer`; its previous and next buttons in the given states. Freed
// with the holder.
struct TNestedCompEdit {
  TNestedCompEdit(TCompEditDlg* outer, int nextState, int prevState);
  ~TNestedCompEdit();
  TNestedCompEdit(const TNestedCompEdit&) = delete;
  TNestedCompEdit& operator=(const TNestedCompEdit&) = delete;
  TCompEditDlg* operator->() const { return editor; }
  TCompEditDlg* editor;
};

// The XMLData of a component by the classes that carry it (empty for
// others), and its writing back (nothing for others).
bool CarriesXMLData(const TPersistent* component);
QString LoadComponentXML(TPersistent* component);
void StoreComponentXML(TPersistent* component, const QString& xml);
// The document's root as text, empty without a root.
QString DocumentRootXML(const TDOMDocument& document);
