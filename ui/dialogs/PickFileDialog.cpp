/*
 * Lets the user choose an existing file by browsing volumes and directories or by typing a path.
 * Choosing a volume or directory leads to ShowDirectory, which refills both lists, selects the
 * matching volume and puts the directory into the path box; choosing a file puts its full path
 * there. OK looks at the path box alone, and stores its results only when that names an existing
 * file. dir_ ends with a slash throughout, so full paths are made by appending a name.
 */
#include "ui/dialogs/PickFileDialog.h"

#include "platform/Files.h"
#include "ui/qt/Text.h"
#include "ui/qt/Twips.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStorageInfo>
#include <QStyle>
#include <algorithm>

namespace pkw {

namespace {

// List items show a bare name; the full directory path travels with them under this role.
constexpr int kPathRole = Qt::UserRole;
const QString kSeparator = QStringLiteral("/");

QString WithSlash(QString dir) {
    if (!dir.endsWith(kSeparator)) {
        dir += kSeparator;
    }
    return dir;
}

// The requested directory when it exists, else its nearest existing parent; "/" at worst.
QString ExistingDirectory(const QString& requested) {
    // An empty request means "/". With only /a present, "/a/b/c" goes to "/a/b", then "/a", and
    // returns "/a/".
    QString dir = QDir::cleanPath(requested.isEmpty() ? kSeparator : requested);
    while (!QFileInfo(dir).isDir() && dir != kSeparator) {
        const QString parent = QDir::cleanPath(dir + QStringLiteral("/.."));
        // When going up no longer changes the path, "/" is taken instead, so the loop cannot run
        // forever.
        dir = parent == dir ? kSeparator : parent;
    }
    return WithSlash(dir);
}

bool IsEnter(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

PickFileDialog::PickFileDialog(const std::string& startDir, QWidget* parent)
    : QDialog(parent)
    , messages_(this) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Pick File"));
    qt::SetUpFixedWindow(*this, 1065, 1485, 5775, 3900);
    // The order matters: the volumes fill a combo box made here, and ShowDirectory needs them
    // there to select one.
    CreateControls();
    FillVolumes();
    ShowDirectory(qt::FromBytes(startDir));
}

void PickFileDialog::CreateControls() {
    pathBox_ = new QLineEdit(this);
    pathBox_->setObjectName(QStringLiteral("Text1"));
    pathBox_->setAccessibleName(QStringLiteral("Path of the file"));
    qt::PlaceInTwips(*pathBox_, 120, 120, 4455, 285);

    volumes_ = new QComboBox(this);
    volumes_->setObjectName(QStringLiteral("Drive1"));
    volumes_->setAccessibleName(QStringLiteral("Drive"));
    qt::PlaceInTwips(*volumes_, 120, 480, 4455, 315);

    directories_ = new QListWidget(this);
    directories_->setObjectName(QStringLiteral("Dir1"));
    directories_->setAccessibleName(QStringLiteral("Directories"));
    qt::PlaceInTwips(*directories_, 120, 840, 2775, 2955);
    // Enter moves into the directory; it must not reach the dialog and press OK as well.
    directories_->installEventFilter(this);

    files_ = new QListWidget(this);
    files_->setObjectName(QStringLiteral("File1"));
    files_->setAccessibleName(QStringLiteral("Files"));
    qt::PlaceInTwips(*files_, 3000, 840, 2655, 2955);

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("FileOK"));
    ok_->setDefault(true);
    qt::PlaceInTwips(*ok_, 4680, 120, 975, 315);

    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("Command3D1"));
    qt::PlaceInTwips(*cancel_, 4680, 480, 975, 315);

    QWidget::setTabOrder(volumes_, directories_);
    QWidget::setTabOrder(directories_, pathBox_);
    QWidget::setTabOrder(pathBox_, files_);
    QWidget::setTabOrder(files_, ok_);
    QWidget::setTabOrder(ok_, cancel_);
    volumes_->setFocus();

    // activated comes only from the user's choice, so setCurrentIndex in SelectVolumeOf does not
    // lead back into ShowDirectory.
    connect(volumes_, &QComboBox::activated, this, &PickFileDialog::OnVolumeChosen);
    connect(directories_, &QListWidget::itemActivated, this, &PickFileDialog::OnDirectoryActivated);
    // A click, or moving the selection with the keyboard, chooses the file; merely tabbing into the list does not.
    connect(files_, &QListWidget::itemClicked, this, &PickFileDialog::OnFileChosen);
    connect(files_, &QListWidget::itemSelectionChanged, this, &PickFileDialog::OnFileChosen);
    connect(ok_, &QPushButton::clicked, this, &PickFileDialog::OnOk);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

void PickFileDialog::FillVolumes() {
    QStringList roots{kSeparator};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady() && !roots.contains(volume.rootPath())) {
            roots.append(volume.rootPath());
        }
    }
    // Sorting starts after "/", which must stay at index 0: SelectVolumeOf falls back on that
    // entry.
    std::sort(roots.begin() + 1, roots.end());
    for (const QString& root : roots) {
        // The stored root ends with a slash, so "/mnt/usb/" is not taken for a prefix of
        // "/mnt/usb2/".
        volumes_->addItem(root, WithSlash(root));
    }
}

// The longest matching root wins: "/home/ann/" starts with both "/" and "/home/", and the second
// is chosen. The directory is then remembered for that volume, for OnVolumeChosen to return to.
void PickFileDialog::SelectVolumeOf(const QString& dir) {
    int best = 0;
    for (int i = 1; i < volumes_->count(); ++i) {
        const QString root = volumes_->itemData(i).toString();
        if (dir.startsWith(root) && root.size() > volumes_->itemData(best).toString().size()) {
            best = i;
        }
    }
    volumes_->setCurrentIndex(best);
    lastDirOf_.insert(volumes_->itemData(best).toString(), dir);
}

void PickFileDialog::ShowDirectory(const QString& requested) {
    // Clearing and refilling the lists can emit selection signals; while this is set, OnFileChosen
    // ignores them and leaves the path box alone.
    filling_ = true;
    dir_ = ExistingDirectory(requested);
    const QDir dir(dir_);
    const QDir::SortFlags order = QDir::Name | QDir::IgnoreCase;

    directories_->clear();
    const QIcon folder = style()->standardIcon(QStyle::SP_DirIcon);
    if (dir_ != kSeparator) {
        auto* up = new QListWidgetItem(style()->standardIcon(QStyle::SP_FileDialogToParent), QStringLiteral(".."));
        // From "/a/b/" this gives "/a/b/..", which is cleaned to "/a" and stored as "/a/".
        up->setData(kPathRole, ExistingDirectory(dir_ + QStringLiteral("..")));
        directories_->addItem(up);
    }
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, order)) {
        auto* item = new QListWidgetItem(folder, name);
        item->setData(kPathRole, dir_ + name + kSeparator);
        directories_->addItem(item);
    }

    files_->clear();
    files_->addItems(dir.entryList(QDir::Files | QDir::Hidden, order));

    SelectVolumeOf(dir_);
    pathBox_->setText(dir_);
    filling_ = false;
}

void PickFileDialog::OnVolumeChosen(int index) {
    const QString root = volumes_->itemData(index).toString();
    // A volume not visited yet in this dialog opens at its root.
    ShowDirectory(lastDirOf_.value(root, root));
}

void PickFileDialog::OnDirectoryActivated(QListWidgetItem* item) {
    if (item != nullptr) {
        ShowDirectory(item->data(kPathRole).toString());
    }
}

void PickFileDialog::OnFileChosen() {
    const QListWidgetItem* item = files_->currentItem();
    // Tabbing into the list can make an item current without selecting it, so being current is not
    // enough.
    if (filling_ || item == nullptr || !item->isSelected()) {
        return;
    }
    pathBox_->setText(dir_ + item->text());
}

void PickFileDialog::OnOk() {
    const QString text = pathBox_->text();
    // A trailing slash means that no file was named, as when ShowDirectory has just filled the
    // box. This and the next check leave the dialog open for another try.
    if (text.endsWith(kSeparator)) {
        messages_.Show("Select A File", "Notice", MessageIcon::Information, MessageButtons::Ok);
        return;
    }
    const std::string path = qt::ToBytes(text);
    if (!FileExists(path)) {
        messages_.Show("File Not Found", "Error", MessageIcon::Information, MessageButtons::Ok);
        return;
    }
    pickedPath_ = path;
    // This is the directory on show, not the one in the path: typing "/tmp/a.ini" while "/home/"
    // is listed stores "/home/".
    listDirectory_ = qt::ToBytes(dir_);
    accept();
}

bool PickFileDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == directories_ && IsEnter(event)) {
        // In an empty list the current item is null, which OnDirectoryActivated ignores; the key
        // is still swallowed.
        OnDirectoryActivated(directories_->currentItem());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace pkw
