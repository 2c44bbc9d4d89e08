// The editor against a server that answers the exchange file's completion
// (234) for real, a small chart with a department-free leaf, a group, a
// leaf of department 2 and a detail related to the leaf at level 1, and
// the answers to the Qt file dialogs the workers open.
#pragma once

#include "platform/testkit/FileChooser.h"
#include "save/EditorFixture.h"

#include "server/ModuleSeam.h"
#include "server/RemoteRequests.h"

#include <QApplication>
#include <QFileDialog>
#include <QTimer>

// Answers the next Qt file dialog with the file (a step of its own, as
// ModalSteps answers the program's forms); `before` may set its controls.
class FileDialogAnswer {
 public:
  explicit FileDialogAnswer(QString file, std::function<void(QFileDialog*)> before = {})
      : file_(std::move(file)), before_(std::move(before)) {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!d || done_)
        return;
      done_ = true;
      if (before_)
        before_(d);
      testkit::GiveFileToChooser(d, file_);
    });
    timer_.start();
  }
  ~FileDialogAnswer() { EXPECT_TRUE(done_) << "no file dialog opened"; }

 private:
  QString file_;
  std::function<void(QFileDialog*)> before_;
  QTimer timer_;
  bool done_ = false;
};

class ExchangeTest : public EditorTest {
 protected:
  // The fixture stands recorders in for the later modules' numbers; the
  // exchange file's completion (234) is the vouchers module's own again.
  void registerTestRequests(TOrvaVQSrvDM& dm) override {
    EditorTest::registerTestRequests(dm);
    AttachGeneralServerModule(QStringLiteral("vouchers"), dm);
  }
  void SetUp() override {
    EditorTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    leaf = account({{"acc_num", 2}, {"acc_name", "bank"}});
    group = account({{"acc_num", 3}, {"acc_name", "group"}, {"acc_childrendigitcount", 2}});
    child = account({{"acc_parentkey", group}, {"acc_num", 1}, {"acc_name", "child"}});
    other = account({{"acc_num", 4}, {"acc_name", "other"}, {"acc_deptfree", 0}, {"acc_dept", 2}});
    people = detail({{"det_num", 10}, {"det_name", "people"}, {"det_childrendigitcount", 2}});
    person = detail({{"det_parentkey", people}, {"det_num", 1}, {"det_name", "ali & co"}});
    loose = detail({{"det_num", 11}, {"det_name", "loose"}});
    conn->execute(QStringLiteral("insert into _AccDetRel (adr_AccKey, adr_DetKey, adr_Level) values (?, ?, 1)"),
                  {DbValue(leaf), DbValue(people)});
  }
  QString accCode(int key) {
    return conn->scalar(QStringLiteral("select acc_Code from _Accs where acc_Key = ?"), {DbValue(key)}).toString();
  }
  QString detCode(int key) {
    return conn->scalar(QStringLiteral("select det_Code from _Dets where det_Key = ?"), {DbValue(key)}).toString();
  }
  // The editor of a voucher with the line fields the exchange file moves.
  TTestEditor* openWithFields(int key) {
    editor = make(userDept());
    QString desc = QStringLiteral("art_Desc");
    editor->DynCDS->GetDataSetDef(nullptr)->UseField(desc, nullptr, QString());
    for (QString name :
         {"tr_AccName", "tr_Det1Code", "tr_Det1Name", "tr_OtherDesc", "tr_CurrAmount", "tr_Curr", "tr_CurrCode",
          "tr_DueNum", "tr_DueDate", "tr_RefNum", "tr_RefDate", "tr_OtherNum", "tr_OtherDate"})
      editor->LinesDef()->UseField(name, nullptr, QString());
    editor->SetArtKey(key);
    return editor;
  }
  QString tempFile(const char* name) { return QDir(testkit::tempDir()).filePath(QString::fromLatin1(name)); }

  int leaf = 0, group = 0, child = 0, other = 0, people = 0, person = 0, loose = 0;
};
