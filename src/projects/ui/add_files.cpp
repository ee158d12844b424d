#include "projects/ui/add_files.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>

#include "platform/base/error.h"
#include "platform/seat/files.h"
#include "platform/ui/layout.h"
#include "platform/ui/messages.h"

TAddFiles::TAddFiles(QWidget* owner) : Form(owner, "Failu pievienošana", Kind::Dialog) {
  setFixedSize(640, 420);
  FailiTree->setHeaderHidden(true);
  FailiTree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  FailiTree->header()->setStretchLastSection(false);
  setLayout(Column{
      Grow(FailiTree),
      Row{"Katalogs", Grow(edKatalogs)},
      Row{btOpen, btAdd, btDelete, Stretch{}, btClose},
  });
  on(FailiTree, &QTreeWidget::currentItemChanged, &TAddFiles::FailiTreeChange);
  onClick(btAdd, &TAddFiles::btAddClick);
  onClick(btOpen, &TAddFiles::btOpenClick);
  onClick(btDelete, &TAddFiles::btDeleteClick);
  onClick(btClose, &Form::close);
}

void TAddFiles::FormShow() {
  folders_ = ParseAttachedFiles(FileList);
  unread_ = UnreadAttachedFiles(FileList);
  changed_ = false;
  // A look only shows and opens files: what would change the list is out of reach.
  btAdd->setEnabled(AllowEdit);
  btDelete->setEnabled(AllowEdit);
  LoadFileTree();
}

void TAddFiles::FormClose() {
  // A look must not rewrite a text. What could not be read of it stays at its end, where the
  // reading stops again.
  if (changed_) FileList = AttachedFilesText(folders_) + unread_;
}

void TAddFiles::LoadFileTree() {
  FailiTree->clear();
  for (const AttachedFolder& folder : folders_) {
    auto* node = new QTreeWidgetItem{FailiTree, {folder.name}};
    for (const QString& file : folder.files) new QTreeWidgetItem{node, {file}};
    node->setExpanded(true);
  }
}

void TAddFiles::FailiTreeChange() {
  const QTreeWidgetItem* node = FailiTree->currentItem();
  if (!node) return;
  edKatalogs->setText((node->parent() ? node->parent() : node)->text(0));
}

void TAddFiles::btAddClick() {
  if (!AllowEdit) return;
  const QString folder = edKatalogs->text();
  if (folder.isEmpty()) throw Refusal{"Nav ievadīts katalogs !!!", "edKatalogs"};
  if (!IsFolderName(folder)) {
    throw Refusal{"Katalogā nedrīkst būt simbols \"|\" !!!", "edKatalogs"};
  }
  const auto file = AskFileToOpen("*.*", {}, "Lūdzu izvēlaties pievienojamo failu");
  if (!file) return;
  // It would end its entry early, and the entries after it could no longer be read.
  if (file->contains('\n')) throw Refusal{"Faila nosaukumā nedrīkst būt rindas pārnesums !!!"};
  FolderNamed(folders_, folder).files
      << QDir::toNativeSeparators(QFileInfo{*file}.absoluteFilePath());
  changed_ = true;
  LoadFileTree();
}

void TAddFiles::btOpenClick() {
  const QTreeWidgetItem* node = FailiTree->currentItem();
  if (!node) return;
  const QString path = node->text(0);
  if (!QFileInfo{path}.isFile()) throw Refusal{"Fails nav atrodams !!!"};
  OpenLocalFile(path);
}

void TAddFiles::btDeleteClick() {
  QTreeWidgetItem* node = FailiTree->currentItem();
  if (!AllowEdit || !node) return;
  if (!node->parent()) throw Refusal{"Katalogu dzēst nevar, jādzēš pievienotais fails !!!"};
  const int folder = FailiTree->indexOfTopLevelItem(node->parent());
  folders_[static_cast<size_t>(folder)].files.removeAt(node->parent()->indexOfChild(node));
  changed_ = true;
  delete node;
}

void ShowAttachedFiles(QWidget* owner, Dataset& data) {
  TAddFiles& files = Ensure(AddFiles, owner);
  const QString stored = data["FAILI"].toText();
  files.FileList = stored;
  files.AllowEdit = data.isEditing();
  files.showModal();
  if (data.isEditing() && files.FileList != stored) {
    data.set("FAILI", files.FileList.isEmpty() ? Value{} : Value{files.FileList});
  }
}
