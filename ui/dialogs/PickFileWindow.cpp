/*
 * Lets the user walk the directories and settle on one existing file, with paths held as raw bytes
 * and turned into QString only for display. ShowDirectory is the hub: a chosen volume, an
 * activated directory and a directory typed in the path box all go through it, and it brings dir_,
 * both lists, the volume entry and the path box into step. Choosing a file only rewrites the path
 * box, and OnOk judges the text in that box, not the list selection. While filling_ is set,
 * selection changes caused by rebuilding the lists are not taken for the user's choice.
 */
#include "ui/dialogs/PickFileWindow.h"

#include "platform/ClientView.h"
#include "platform/Files.h"
#include "ui/qt/Controls.h"
#include "ui/qt/Text.h"
#include "ui/qt/Twips.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStorageInfo>
#include <QStyle>
#include <algorithm>
#include <vector>

namespace pkw {

namespace {

constexpr int kBytesRole = Qt::UserRole; // a directory item's path, a file item's name: the system's bytes

// Bytes travel in a QByteArray because a QString in the item data could not carry a name that is
// not valid text. FromData is the way back.
QByteArray AsData(const std::string& bytes) {
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string FromData(const QVariant& data) {
    return data.toByteArray().toStdString();
}

// `path` (absolute) without empty, "." and ".." parts; "/" at the least. Taken by the words, as the path box is.
std::string Normalised(const std::string& path) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    // A find that runs out gives npos, which min turns into the end of the path; from then passes
    // the size and the loop stops. For "/a/./b//../c" the parts grow to a, b, then ".." drops b
    // and c follows, giving "/a/c". A ".." with nothing before it is ignored, so the result cannot
    // climb above "/".
    while (from <= path.size()) {
        const std::size_t to = std::min(path.find('/', from), path.size());
        const std::string part = path.substr(from, to - from);
        if (part == "..") {
            if (!parts.empty()) {
                parts.pop_back();
            }
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        from = to + 1;
    }
    std::string normal;
    for (const std::string& part : parts) {
        normal += "/" + part;
    }
    return normal.empty() ? "/" : normal;
}

// The requested directory when it exists, else its nearest existing parent; "/" at worst. Ends in "/".
std::string ExistingDirectory(const std::string& requested) {
    // Each round drops the last name, so the loop ends at "/" at the latest. With only "/mnt"
    // existing, "/mnt/gone/x/" goes through "/mnt/gone/x" and "/mnt/gone" to "/mnt/".
    std::string dir = Normalised(requested.empty() ? "/" : requested);
    while (dir != "/" && !IsDirectory(dir)) {
        dir = Normalised(dir + "/..");
    }
    return WithSeparator(dir);
}

} // namespace

PickFileWindow::PickFileWindow(const std::string& startDir, QWidget* parent)
    : QDialog(parent)
    , messages_(this) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Pick File"));
    qt::SetUpFixedWindow(*this, 1065, 1485, 5775, 3900);
    // The order matters: FillVolumes adds to the combo box made here, and ShowDirectory looks for
    // its volume among the entries FillVolumes added.
    CreateControls();
    FillVolumes();
    ShowDirectory(startDir);
}

void PickFileWindow::CreateControls() {
    pathBox_ = new QLineEdit(this);
    pathBox_->setObjectName(QStringLiteral("Text1"));
    pathBox_->setAccessibleName(QStringLiteral("Path of the file"));
    qt::PlaceInTwips(*pathBox_, 120, 120, 4455, 285);

    volumes_ = new QComboBox(this);
    volumes_->setObjectName(QStringLiteral("Drive1"));
    volumes_->setAccessibleName(QStringLiteral("Drive"));
    qt::PlaceInTwips(*volumes_, 120, 480, 4455, 315);
    // A combo box tells a screen reader its current entry as its name; what it is comes from a label naming it.
    auto* volumesCaption = new QLabel(QStringLiteral("Drive"), this);
    volumesCaption->setObjectName(QStringLiteral("Drive1Caption"));
    volumesCaption->setBuddy(volumes_);
    volumesCaption->hide();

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

    // Qt would otherwise tab in the order the widgets were created, which starts with the path
    // box.
    QWidget::setTabOrder(volumes_, directories_);
    QWidget::setTabOrder(directories_, pathBox_);
    QWidget::setTabOrder(pathBox_, files_);
    QWidget::setTabOrder(files_, ok_);
    QWidget::setTabOrder(ok_, cancel_);
    volumes_->setFocus();

    // activated and textEdited are sent for the user's actions only, so setCurrentIndex in
    // SelectVolumeOf and setText in SetPathBox do not come back here as a new choice or as typing.
    connect(volumes_, &QComboBox::activated, this, &PickFileWindow::OnVolumeChosen);
    connect(pathBox_, &QLineEdit::textEdited, this, &PickFileWindow::ShowHiddenFor);
    connect(directories_, &QListWidget::itemActivated, this, &PickFileWindow::OnDirectoryActivated);
    // A click, or moving the selection with the keyboard, chooses the file; merely tabbing into the list does not.
    connect(files_, &QListWidget::itemClicked, this, &PickFileWindow::OnFileChosen);
    // Both signals are needed: clicking a file that is already selected changes no selection, yet
    // must put its name back after the path box was edited. When a click sends both, the second
    // just writes the same path again.
    connect(files_, &QListWidget::itemSelectionChanged, this, &PickFileWindow::OnFileChosen);
    connect(files_, &QListWidget::itemDoubleClicked, this, &PickFileWindow::OnFileDoubleClicked);
    connect(ok_, &QPushButton::clicked, this, &PickFileWindow::OnOk);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

void PickFileWindow::FillVolumes() {
    // "/" is listed even if the system does not report it, and stays first because the sort below
    // starts after it. The find keeps a root that is reported twice from being listed twice.
    std::vector<std::string> roots{"/"};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const std::string root = qt::ToBytes(volume.rootPath());
        if (volume.isValid() && volume.isReady() && std::find(roots.begin(), roots.end(), root) == roots.end()) {
            roots.push_back(root);
        }
    }
    std::sort(roots.begin() + 1, roots.end());
    for (const std::string& root : roots) {
        // The stored root ends in "/" so that the prefix test in SelectVolumeOf compares whole
        // names: "/mnt/usb/" does not match a directory under "/mnt/usb2/".
        volumes_->addItem(qt::FromBytes(root), AsData(WithSeparator(root)));
    }
}

void PickFileWindow::ShowWineDrives(const std::vector<WineDrive>& drives) {
    // Before the machine's own volumes: the names the client knows the files by.
    int at = 0;
    for (const WineDrive& drive : drives) {
        volumes_->insertItem(at++, QString(QChar(drive.letter)) + QStringLiteral(":  ") + qt::FromBytes(drive.folder),
                             AsData(drive.folder));
    }
    // The choice made in the constructor is repeated, because one of the new entries may hold dir_
    // just as closely as the volume selected then.
    SelectVolumeOf(dir_);
}

// The entry with the longest root that holds `dir`; of equal ones the first, so a Wine drive before the volume.
void PickFileWindow::SelectVolumeOf(const std::string& dir) {
    int best = -1;
    std::size_t bestLength = 0;
    for (int i = 0; i < volumes_->count(); ++i) {
        const std::string root = FromData(volumes_->itemData(i));
        // rfind from position 0 only tests whether dir starts with root. For "/media/usb/music/"
        // the root "/" fits with length 1 and "/media/usb/" with length 11, so the second wins;
        // the strict comparison leaves a tie with the earlier entry.
        if (dir.rfind(root, 0) == 0 && (best < 0 || root.size() > bestLength)) {
            best = i;
            bestLength = root.size();
        }
    }
    if (best < 0) {
        return;
    }
    volumes_->setCurrentIndex(best);
    // Remembered under the entry's own root, which is the key OnVolumeChosen looks up.
    lastDirOf_[FromData(volumes_->itemData(best))] = dir;
}

void PickFileWindow::SetPathBox(std::string path) {
    // The bytes are kept beside the text because the conversion for display may lose some of them;
    // OnOk needs both to get the real name back.
    pathBoxBytes_ = std::move(path);
    pathBox_->setText(qt::FromBytes(pathBoxBytes_));
}

void PickFileWindow::ShowDirectory(const std::string& requested) {
    filling_ = true;
    // requested must not be used after this line: OnVolumeChosen may pass a reference into
    // lastDirOf_, and SelectVolumeOf can overwrite that very entry.
    dir_ = ExistingDirectory(requested);
    FillLists();
    SelectVolumeOf(dir_);
    SetPathBox(dir_);
    filling_ = false;
}

void PickFileWindow::ShowHiddenFor(const QString& typed) {
    // Dot-files stay out of the way until the user types a name that starts with a dot.
    const qsizetype slash = std::max(typed.lastIndexOf(QChar('/')), typed.lastIndexOf(QChar('\\')));
    const bool show = typed.mid(slash + 1).startsWith(QChar('.'));
    if (show != showHidden_) {
        showHidden_ = show;
        filling_ = true;
        FillLists();
        filling_ = false;
    }
}

void PickFileWindow::FillLists() {
    // Each entry pairs the text shown with the real bytes: the text decides the sorting, the bytes
    // go into the item data.
    std::vector<std::pair<QString, std::string>> folders;
    std::vector<std::pair<QString, std::string>> names;
    for (const DirectoryEntry& entry : DirectoryEntries(dir_)) {
        if (!showHidden_ && entry.name.starts_with('.')) {
            continue;
        }
        (entry.isDirectory ? folders : names).emplace_back(qt::FromBytes(entry.name), entry.name);
    }
    const auto byShownName = [](const auto& a, const auto& b) {
        return QString::compare(a.first, b.first, Qt::CaseInsensitive) < 0;
    };
    std::sort(folders.begin(), folders.end(), byShownName);
    std::sort(names.begin(), names.end(), byShownName);

    directories_->clear();
    const QIcon folder = style()->standardIcon(QStyle::SP_DirIcon);
    // The root has no parent, so it gets no ".." entry. Elsewhere the target is worked out now:
    // from "/a/b/" the path "/a/b/.." becomes "/a/".
    if (dir_ != "/") {
        auto* up = new QListWidgetItem(style()->standardIcon(QStyle::SP_FileDialogToParent), QStringLiteral(".."));
        up->setData(kBytesRole, AsData(ExistingDirectory(dir_ + "..")));
        up->setData(Qt::AccessibleTextRole, QStringLiteral("Parent directory"));
        directories_->addItem(up);
    }
    for (const auto& [shown, name] : folders) {
        auto* item = new QListWidgetItem(folder, shown);
        item->setData(kBytesRole, AsData(dir_ + name + "/"));
        directories_->addItem(item);
    }

    files_->clear();
    for (const auto& [shown, name] : names) {
        auto* item = new QListWidgetItem(shown);
        item->setData(kBytesRole, AsData(name));
        files_->addItem(item);
    }
}

void PickFileWindow::OnVolumeChosen(int index) {
    const std::string root = FromData(volumes_->itemData(index));
    const auto last = lastDirOf_.find(root);
    // The remembered directory may have been removed since; ShowDirectory then falls back to its
    // nearest existing parent.
    ShowDirectory(last == lastDirOf_.end() ? root : last->second);
}

void PickFileWindow::OnDirectoryActivated(QListWidgetItem* item) {
    if (item != nullptr) {
        // FromData copies the path out first, since ShowDirectory clears the list and thereby
        // deletes item.
        ShowDirectory(FromData(item->data(kBytesRole)));
    }
}

void PickFileWindow::OnFileChosen() {
    const QListWidgetItem* item = files_->currentItem();
    // The current item can be one that merely has the focus, so it must be selected as well before
    // it counts as chosen.
    if (filling_ || item == nullptr || !item->isSelected()) {
        return;
    }
    SetPathBox(dir_ + FromData(item->data(kBytesRole)));
}

void PickFileWindow::OnFileDoubleClicked() {
    // Writes the path again before OK is judged, in case the box was edited after the file was
    // selected.
    OnFileChosen();
    OnOk();
}

void PickFileWindow::SetDosResolver(DosResolver resolver, const CodePage& codePage) {
    // The resolver and the text converter are set together because OnOk uses dosText_ unchecked
    // whenever dosResolver_ holds a function.
    dosResolver_ = std::move(resolver);
    dosText_.emplace(codePage);
}

void PickFileWindow::OnOk() {
    // The box still shows what the dialog put there: its bytes, whatever the locale could not show of them.
    const std::string typed = qt::ToBytesKeeping(pathBox_->text(), pathBoxBytes_);
    // Must come before the path is joined to dir_, or "C:\x" would be looked for as a file of that
    // name in the listed directory.
    if (dosResolver_ && IsDosPath(typed)) {
        // A list made on Windows names its files so; the pack keeps the DOS path, which the client opens as it is.
        const std::optional<std::string> dosPath = dosText_->Store(pathBox_->text());
        const std::optional<std::string> native = dosPath ? dosResolver_(*dosPath) : std::nullopt;
        // The native path only proves that the file exists. If either step yields nothing, the
        // answer is the same message and the dialog stays open.
        if (!native || !FileExists(*native)) {
            messages_.Show("File Not Found", "Error", MessageIcon::Information, MessageButtons::Ok);
            return;
        }
        pickedPath_ = *dosPath;
        listDirectory_ = dir_;
        accept();
        return;
    }
    // With "/srv/files/" listed, "../a.txt" becomes "/srv/a.txt". An empty box gives the listed
    // directory itself, which leads to the "Select A File" notice below.
    const std::string path = Normalised(!typed.empty() && typed.front() == '/' ? typed : dir_ + typed);
    if (IsDirectory(path)) {
        if (WithSeparator(path) == dir_) {
            messages_.Show("Select A File", "Notice", MessageIcon::Information, MessageButtons::Ok);
        } else {
            ShowDirectory(path);
        }
        return;
    }
    // Normalised has dropped a trailing "/", so without this test "/srv/a.txt/" would be accepted
    // as the file "/srv/a.txt".
    if (typed.empty() || typed.back() == '/') {
        messages_.Show("Select A File", "Notice", MessageIcon::Information, MessageButtons::Ok);
        return;
    }
    if (!FileExists(path)) {
        messages_.Show("File Not Found", "Error", MessageIcon::Information, MessageButtons::Ok);
        return;
    }
    pickedPath_ = ResolveCase(path);
    listDirectory_ = dir_;
    accept();
}

bool PickFileWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == directories_ && qt::IsEnter(*event)) {
        // There may be no current item; OnDirectoryActivated checks for that, and the key is
        // swallowed all the same.
        OnDirectoryActivated(directories_->currentItem());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace pkw
