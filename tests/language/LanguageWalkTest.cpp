// Every window in every shipped language, built once per language in one process: no text a
// person sees is left in English unless it reads the same on purpose (same-in-every-language.txt
// beside this file), no menu or dialog offers one accelerator twice, and, under a pseudo
// language 40% longer than English, no caption, button or column header is cut off. Under a
// right-to-left language the windows mirror.
#include "gui/HistoryWindow.h"
#include "gui/TAboutBox.h"
#include "gui/TMain.h"
#include "gui/TSettingsForm.h"
#include "history/HistoryDatabase.h"
#include "language/Catalogues.h"
#include "settings/TSettings.h"

#include "customuploader/SettingsWindow.h"
#include "ownserver/SettingsWindow.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTranslator>
#include <QTreeWidget>

#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <vector>

using namespace tovrel;
using namespace Qt::StringLiterals;

namespace
{

// Folder fixed at build time; both the catalogue list and every translator load read from it.
const QString Catalogues = QStringLiteral(TOVREL_TRANSLATIONS_DIR);

// A text as a person sees it: where it is, and the window it belongs to.
struct Shown {
    QString text;
    // Kept so accelerator texts can be grouped by the menu or window that shows them.
    QWidget *widget;
    QString where;
};

// The settings' messages (no watermark in the empty folder) are not what is walked.
TSettingsForm::Hooks quietHooks()
{
    TSettingsForm::Hooks hooks;
    // Swallows every message the settings form would raise, so nothing pops up while it is built.
    hooks.message = [](const std::string &, const std::string &) {};
    return hooks;
}

// The program's windows and both plug-ins' windows, built anew for the language in force.
class Windows
{
public:
    // Built after the language is installed, so each window translates its texts as it is
    // constructed. The order in `all` counts: later code takes index 0 as the main window and
    // index 1 as the settings form, and compares captions window by window by index.
    explicit Windows(const QTemporaryDir &dir)
    {
        SettingsPaths paths;
        // Both folders are the temporary one, with a trailing slash.
        paths.configDir = paths.sharedDir = dir.path().toStdString() + '/';
        settings_ = std::make_unique<TSettings>(paths);
        history_ = std::make_unique<HistoryDatabase>(dir.filePath(u"history.sqlite"_s).toStdString());
        const std::string plugins = dir.path().toStdString();
        all = {new TMain,
               new TSettingsForm(*settings_, quietHooks()),
               new TAboutBox,
               new HistoryWindow(*history_, *settings_),
               new customuploader::SettingsWindow({plugins, plugins}),
               new ownserver::SettingsWindow(plugins)};
    }
    // The body runs before the members are destroyed, so the windows go while the settings and
    // history they refer to still exist.
    ~Windows() { qDeleteAll(all); }

    // Owned here: each pointer is deleted by the destructor.
    std::vector<QWidget *> all;

private:
    std::unique_ptr<TSettings> settings_;
    std::unique_ptr<HistoryDatabase> history_;
};

void add(std::vector<Shown> &shown, QWidget *widget, const QString &where, const QString &text)
{
    // Blank or whitespace-only texts are not counted, so empty labels do not take a place in the
    // comparison.
    if (!text.trimmed().isEmpty())
        shown.push_back({text, widget, where});
}

// Every caption of a window, in an order that is the same whatever the language.
std::vector<Shown> captions(QWidget *window)
{
    // Order follows `findChildren`, that is, how the widgets were created, never the text, so
    // index t in one language matches index t in English.
    std::vector<Shown> shown;
    add(shown, window, u"title"_s, window->windowTitle());
    for (QWidget *w : window->findChildren<QWidget *>()) {
        // Unnamed widgets are reported by class name.
        const QString where =
            w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
        if (auto *label = qobject_cast<QLabel *>(w))
            add(shown, w, where, label->text());
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            add(shown, w, where, button->text());
        if (auto *group = qobject_cast<QGroupBox *>(w))
            add(shown, w, where, group->title());
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            add(shown, w, where, edit->placeholderText());
        if (auto *menu = qobject_cast<QMenu *>(w)) {
            add(shown, w, where, menu->title());
            // Every item of the menu counts, separators excepted, since their text is blank.
            for (QAction *action : menu->actions())
                add(shown, w, where, action->text());
        }
        // A header without a model has nothing to read.
        if (auto *header = qobject_cast<QHeaderView *>(w); header && header->model())
            for (int c = 0; c < header->count(); ++c)
                add(shown, w, where, header->model()->headerData(c, header->orientation()).toString());
        // The iterator walks nested items too, but only column 0 is read.
        if (auto *tree = qobject_cast<QTreeWidget *>(w))
            for (QTreeWidgetItemIterator it(tree); *it; ++it)
                add(shown, w, where, (*it)->text(0));
    }
    return shown;
}

// Texts that read the same in a language on purpose: "*" or a language, a tab, the text;
// "%1" in a text stands for anything.
std::map<QString, std::vector<QRegularExpression>> sameOnPurpose()
{
    std::map<QString, std::vector<QRegularExpression>> allowed;
    QFile file(QStringLiteral(TOVREL_SOURCE_DIR "/tests/language/same-in-every-language.txt"));
    // A failed open is reported but does not stop the test; the map is then empty, and any
    // identical text fails.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream lines(&file);
    while (!lines.atEnd()) {
        const QString line = lines.readLine();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QString language = line.section(u'\t', 0, 0);
        // Escaping turns "%1" into a backslash, "%" and "1". The next line finds that form and
        // puts ".*" in its place, so "Version %1" ends as a pattern matching "Version " and
        // anything after.
        QString pattern = QRegularExpression::escape(line.section(u'\t', 1));
        pattern.replace(QRegularExpression(u"\\\\%\\d"_s), u".*"_s);
        // Anchored, so the pattern must match the whole text, not just a part of it.
        allowed[language].push_back(QRegularExpression(QRegularExpression::anchoredPattern(pattern)));
    }
    return allowed;
}

// Installs the catalogues of `language` (empty: none) in place of those before.
class Language
{
public:
    void use(const QString &language)
    {
        // Earlier translators are removed before they are deleted, including any given through
        // add.
        for (QTranslator *t : translators_) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        translators_.clear();
        // The C locale stands for English, the source texts.
        QLocale::setDefault(language.isEmpty() ? QLocale::c() : QLocale(language));
        if (language.isEmpty())
            return;
        for (const QString &name : {u"tovrel"_s, u"customuploader"_s, u"ownserver"_s}) {
            auto *t = new QTranslator;
            // Each of the three catalogues is expected in the folder, for example "tovrel_de" for
            // "de".
            EXPECT_TRUE(t->load(name + u'_' + language, Catalogues))
                << name.toStdString() << ' ' << language.toStdString();
            QCoreApplication::installTranslator(t);
            translators_.push_back(t);
        }
        auto *qt = new QTranslator;
        // Qt's own texts are optional. For "de" this looks for qtbase_de in Qt's translations
        // folder, and when none is found the translator is dropped at once.
        if (qt->load(QLocale(language), u"qtbase"_s, u"_"_s,
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qt);
            translators_.push_back(qt);
        } else {
            delete qt;
        }
    }
    // The translator passes to this object and is deleted by the next use.
    void add(QTranslator *t)
    {
        QCoreApplication::installTranslator(t);
        translators_.push_back(t);
    }
    // Leaves the application untranslated for the next test.
    ~Language() { use({}); }

private:
    std::vector<QTranslator *> translators_;
};

// Every text 40% longer and with accents, its placeholders and accelerator kept.
class PseudoTranslator : public QTranslator
{
public:
    // It loads no file, so it reports itself not empty.
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *source, const char *, int) const override
    {
        const QString text = QString::fromUtf8(source);
        static const QString plain = u"aeiouyAEIOUYcnsz"_s, accented = u"áéîöüýÅÉÎÖÜÝçñšž"_s;
        QString pseudo;
        for (int i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            // %1 and the letter after & stay as they are.
            if ((c == u'%' || c == u'&') && i + 1 < text.size()) {
                pseudo += c;
                pseudo += text[++i];
                continue;
            }
            const qsizetype at = plain.indexOf(c);
            pseudo += at < 0 ? c : accented[at];
        }
        // Adds about 40%, rounded up. For "Save" (4 characters), (16 + 9) / 10 = 2 gives "Sávé~~".
        // For "&Open", "&O" is kept and 2 tildes are added: "&Opéñ~~".
        const auto longer = static_cast<qsizetype>((text.size() * 4 + 9) / 10);
        return pseudo + QString(longer, u'~');
    }
};

std::set<QChar> duplicatedMnemonics(const QStringList &texts)
{
    // `twice` is a set, so a letter used three times is reported once.
    std::set<QChar> seen, twice;
    for (const QString &text : texts) {
        // Texts without an accelerator give an empty sequence and are skipped.
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (key.isEmpty())
            continue;
        // The modifier is dropped and only the key's letter is kept, in lower case, so "&Save" and
        // "&save" clash.
        const QChar letter = QKeySequence(key[0].key()).toString().at(0).toLower();
        if (!seen.insert(letter).second)
            twice.insert(letter);
    }
    return twice;
}

class LanguageWalk : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The plug-ins' windows ask no desktop keyring: it may not answer here.
        setenv("TOVREL_CUSTOMUPLOADER_NO_KEYRING", "1", 1);
        setenv("TOVREL_OWNSERVER_NO_KEYRING", "1", 1);
        // Static because QApplication keeps `argc` and `argv` for as long as it lives, and it
        // lives through every test in the process.
        static int argc = 1;
        static char name[] = "language_walk_test";
        static char *argv[] = {name, nullptr};
        // Only one application is made per process; later suites reuse it.
        if (!QCoreApplication::instance())
            new QApplication(argc, argv);
    }

    // Each window shown, each settings page in turn, so every layout has run.
    static void showAll(const Windows &windows)
    {
        // Events are processed after each show, so each layout has settled before anything is
        // measured.
        for (QWidget *w : windows.all) {
            w->show();
            QCoreApplication::processEvents();
        }
    }

    // Declared before `language`, so the translators are removed before the folder goes.
    QTemporaryDir dir;
    Language language;
};

} // namespace

TEST_F(LanguageWalk, EveryShippedLanguageIsComplete)
{
    const QStringList languages = availableLanguages(Catalogues);
    ASSERT_FALSE(languages.isEmpty()) << "no catalogue in " << Catalogues.toStdString();
    const auto allowed = sameOnPurpose();

    // The English captions are read with no translator installed, and the windows are destroyed at
    // the end of the block.
    language.use({});
    std::vector<std::vector<Shown>> english;
    {
        Windows windows(dir);
        for (QWidget *w : windows.all)
            english.push_back(captions(w));
    }

    // Texts without a letter, such as numbers or punctuation, read the same in any language and
    // are not checked.
    const QRegularExpression letters(u"\\p{L}"_s);
    for (const QString &code : languages) {
        SCOPED_TRACE(code.toStdString());
        language.use(code);
        Windows windows(dir);
        for (size_t i = 0; i < windows.all.size(); ++i) {
            const std::vector<Shown> shown = captions(windows.all[i]);
            // A different count would shift every later pairing, so the rest of that window is not
            // compared.
            ASSERT_EQ(shown.size(), english[i].size()) << windows.all[i]->objectName().toStdString();
            for (size_t t = 0; t < shown.size(); ++t) {
                const QString &text = shown[t].text;
                if (text != english[i][t].text || !text.contains(letters))
                    continue;
                bool same = false;
                // Patterns under "*" and under the language's own code both allow a text; one
                // match is enough.
                for (const QString &list : {u"*"_s, code})
                    if (const auto found = allowed.find(list); found != allowed.end())
                        for (const QRegularExpression &pattern : found->second)
                            same = same || pattern.match(text).hasMatch();
                EXPECT_TRUE(same) << "left in English: \"" << text.toStdString() << "\" ("
                                  << shown[t].where.toStdString() << ')';
            }

            // One accelerator once per menu, and once per window among its other controls.
            std::map<QWidget *, QStringList> groups;
            // Texts of menus go to the menu's group; all other texts go to the window's.
            for (const Shown &s : shown) {
                auto *menu = qobject_cast<QMenu *>(s.widget);
                // A menu's own title is among the menu bar's.
                if (menu && s.text == menu->title())
                    continue;
                // A menu's items are checked only against each other, not against the window's
                // buttons.
                groups[menu ? static_cast<QWidget *>(menu) : windows.all[i]] << s.text;
            }
            // For the main window, its menu bar's titles form their own group. The window's own
            // group is dropped, so only the menu bar and each menu are checked there.
            if (auto *main = qobject_cast<QMainWindow *>(windows.all[i])) {
                QStringList titles;
                for (QAction *a : main->menuBar()->actions())
                    titles << a->text();
                groups[main->menuBar()] = titles;
                groups.erase(main);
            }
            for (const auto &[group, texts] : groups)
                for (const QChar letter : duplicatedMnemonics(texts))
                    ADD_FAILURE() << "accelerator '" << QString(letter).toStdString() << "' twice in "
                                  << group->objectName().toStdString() << " of "
                                  << windows.all[i]->objectName().toStdString();
        }
    }
}

TEST_F(LanguageWalk, LongerTextsAreNotCutOff)
{
    language.use({});
    // Installed before the windows are built, so every text they set is pseudo-translated.
    language.add(new PseudoTranslator);
    Windows windows(dir);
    showAll(windows);
    for (QWidget *window : windows.all) {
        auto *tree = window->findChild<QTreeWidget *>();
        // The tree is taken as a settings page list. One pass is made for each top-level item,
        // plus one more; windows without a tree get a single pass.
        const int pages = tree ? tree->topLevelItemCount() : 0;
        for (int page = 0; page <= pages; ++page) {
            if (tree) {
                QTreeWidgetItemIterator it(tree);
                // Advancing past the last item leaves the iterator null, and the current page is
                // kept.
                for (int k = 0; k < page && *it; ++k)
                    ++it;
                if (*it)
                    tree->setCurrentItem(*it);
            }
            QCoreApplication::processEvents();
            for (QWidget *w : window->findChildren<QWidget *>()) {
                // Only widgets shown on the page now in view count.
                if (!w->isVisibleTo(window))
                    continue;
                auto *label = qobject_cast<QLabel *>(w);
                // Word-wrapping labels can grow in height instead of width, so they are left out.
                const bool captioned = (label && !label->wordWrap() && !label->text().isEmpty()) ||
                                       (qobject_cast<QAbstractButton *>(w) &&
                                        !qobject_cast<QAbstractButton *>(w)->text().isEmpty());
                if (captioned)
                    EXPECT_GE(w->width(), w->sizeHint().width())
                        << "cut off: " << w->objectName().toStdString() << " in "
                        << window->objectName().toStdString();
                auto *header = qobject_cast<QHeaderView *>(w);
                if (!header || header->orientation() != Qt::Horizontal)
                    continue;
                for (int c = 0; c < header->count(); ++c) {
                    // Hidden or zero-width columns are not measured.
                    if (!header->isSectionHidden(c) && header->sectionSize(c) > 0)
                        EXPECT_GE(header->sectionSize(c), header->sectionSizeHint(c))
                            << "column " << c << " cut off in " << window->objectName().toStdString();
                }
            }
        }
    }
}

TEST_F(LanguageWalk, WindowsMirrorRightToLeft)
{
    language.use({});
    // Set before the windows are built so they take the direction on construction.
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    {
        Windows windows(dir);
        showAll(windows);
        // Index 0 is the main window and index 1 the settings form, as `Windows` builds them.
        auto *main = qobject_cast<TMain *>(windows.all[0]);
        auto *splitter = main->findChild<QSplitter *>(u"Splitter2"_s);
        ASSERT_NE(splitter, nullptr);
        // The list comes first: on the right.
        EXPECT_GT(splitter->widget(0)->x(), splitter->widget(1)->x());
        auto *form = windows.all[1];
        auto *tree = form->findChild<QTreeWidget *>();
        ASSERT_NE(tree, nullptr);
        // The tree's top-left corner, in the form's coordinates, must lie in its right half.
        EXPECT_GT(tree->mapTo(form, QPoint()).x(), form->width() / 2) << "the page list stays on the left";
        for (QWidget *window : windows.all)
            EXPECT_EQ(window->layoutDirection(), Qt::RightToLeft) << window->objectName().toStdString();
    }
    // The direction is application-wide and the application outlives this test, so it is restored
    // here.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}
