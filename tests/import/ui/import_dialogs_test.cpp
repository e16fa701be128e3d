// The two import dialogs inside the application, driven by the real engine: an archive of
// 27 recipes, a file of another kind, a damaged archive; a page with a recipe, a page
// without, addresses that are refused before any download. With PANTREL_SCREENSHOT_DIR set,
// every state is saved at 1200 x 800 and 1023 x 800.
#include "fixtures/archive_builder.h"
#include "frame/core/frame_controller.h"
#include "http_test_server.h"
#include "import/ui/file_import_model.h"
#include "import/ui/url_import_model.h"
#include "page_fixture.h"
#include "recipes/catalogue/catalogue.h"

#include <QFile>

using namespace pantrel;
using namespace pantrel::import;

namespace {

// The name is put into the JSON as it stands, so it must need no escaping. In the raw literals \n
// remains a backslash and a letter, which the JSON reader later turns into a line break.
QByteArray recipeJson(const QString& name)
{
    return QStringLiteral(R"({"name":"%1","ingredients":"2 eggs\n100 g flour",)"
                          R"("directions":"Mix.\nBake for 20 minutes.","rating":4,"servings":"4"})")
        .arg(name)
        .toUtf8();
}

QByteArray archive(int count)
{
    // Builds the nested form of the format: each recipe is JSON packed with gzip, and the packed
    // recipes are the entries of one zip. Numbering starts at 1, so archive(27) holds "Cake 1" to
    // "Cake 27", whose distinct names keep the recipes apart.
    QList<fixtures::ZipEntry> entries;
    for (int i = 0; i < count; ++i) {
        entries.append({QStringLiteral("Cake %1.paprikarecipe").arg(i + 1),
                        fixtures::gzip(recipeJson(QStringLiteral("Cake %1").arg(i + 1)))});
    }
    return fixtures::zip(entries);
}

// The recipe's name carries the prefix "Recipe: " so that the trimming preference has something to
// remove. The title shown after the import and the title stored then differ, and the test can tell
// them apart.
const QByteArray kRecipePage = R"(<!doctype html><html><head><title>Tart</title>
<script type="application/ld+json">{"@context":"https://schema.org","@type":"Recipe",
"name":"Recipe: Lemon Tart","recipeIngredient":["3 lemons","100 g sugar"],
"recipeInstructions":[{"@type":"HowToStep","text":"Zest the lemons."},
{"@type":"HowToStep","text":"Bake for 25 minutes."}],"recipeYield":"8"}</script>
</head><body><h1>Lemon Tart</h1></body></html>)";

// ---- the texts of the importing and complete views ----

TEST(ProgressView, FollowsThePhaseAndShowsAQuestionMarkForAnUnknownTotal)
{
    // After the phase come the total, the number extracted, the entry being extracted, the number
    // inserted and the title being inserted. A total of 0 means not yet known: the count shows a
    // question mark and the fraction stays 0 instead of dividing by zero.
    ProgressView v = progressView({QStringLiteral("extracting"), 0, 0, std::nullopt, 0, {}});
    EXPECT_EQ(v.title, QStringLiteral("Extracting recipes..."));
    EXPECT_EQ(v.count, QStringLiteral("0 of ? recipes"));
    EXPECT_EQ(v.detail, QString());
    EXPECT_EQ(v.fraction, 0);

    // With a known total the fraction is extracted over total, here 10 / 40 = 0.25.
    v = progressView(
        {QStringLiteral("extracting"), 40, 10, QStringLiteral("Soup.paprikarecipe"), 0, {}});
    EXPECT_EQ(v.count, QStringLiteral("10 of 40 recipes"));
    EXPECT_EQ(v.detail, QStringLiteral("Soup.paprikarecipe"));
    EXPECT_DOUBLE_EQ(v.fraction, 0.25);

    // In the inserting phase the count and the detail come from the last two fields, so 6 is shown
    // although the number extracted is 0.
    v = progressView({QStringLiteral("inserting"), 0, 0, std::nullopt, 6, QStringLiteral("Stew")});
    EXPECT_EQ(v.title, QStringLiteral("Importing recipes..."));
    EXPECT_EQ(v.count, QStringLiteral("6 of ? recipes"));
    EXPECT_EQ(v.detail, QStringLiteral("Stew"));
    EXPECT_EQ(v.fraction, 0);
}

TEST(ErrorBoxText, ShowsTenLinesAndCountsTheRest)
{
    // Three more than the box shows, so that the cut and the remainder can both be seen: 13 errors
    // give 10 lines and a remainder of 3.
    QStringList errors;
    for (int i = 1; i <= 13; ++i)
        errors << QStringLiteral("Failed to import: R%1").arg(i);
    const ErrorBox box = errorBox(errors);
    ASSERT_EQ(box.lines.size(), 10);
    EXPECT_EQ(box.lines.first(), QStringLiteral("• Failed to import: R1"));
    EXPECT_EQ(box.more, 3);
    // Exactly ten errors are the boundary: they all fit and nothing is left to count.
    EXPECT_EQ(errorBox(errors.mid(0, 10)).more, 0);
    // A megabyte here is 1024 x 1024 bytes: 1572864 / 1048576 = 1.5, written with two decimals.
    EXPECT_EQ(megabytesText(1572864), QStringLiteral("1.50 MB"));
    EXPECT_EQ(megabytesText(0), QStringLiteral("0.00 MB"));
}

TEST(ImportableAddress, OnlyAbsoluteHttpAndHttpsAddressesPass)
{
    const std::pair<const char*, bool> cases[] = {
        {"https://example.com/recipes/tart", true},
        {"  http://127.0.0.1:8080/a?b=c  ", true},
        {"HTTPS://EXAMPLE.COM/", true},
        {"example.com/recipes/tart", false},
        {"ftp://example.com/tart", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"", false},
        {"   ", false},
    };
    for (const auto& [text, valid] : cases)
        EXPECT_EQ(isImportableAddress(QString::fromUtf8(text)), valid) << text;
}

// ---- the dialogs in the application ----

class ImportDialogs : public test::PageFixture {
protected:
    // The application is already running when a test body begins, so a preference inserted in a
    // body reaches it while it runs.
    void SetUp() override { start(QStringLiteral("/recipes")); }

    void waitUntilStill(const char* name)
    {
        // The order matters: the item is looked up for settling only after the wait has found it,
        // since && stops at the first failure.
        EXPECT_TRUE(waitForItem(name) && waitSettled(item(name))) << name << " never kept still";
    }

    // Opens a dialog through the frame and returns it once its opening has finished. A dialog that
    // never appears gives null along with a failed expectation, so callers have to check the
    // result before using it.
    QObject* openDialog(const char* kind, const char* name)
    {
        interface->frame().openImportDialog(QString::fromLatin1(kind));
        QObject* dialog = nullptr;
        // The assignment inside the condition is meant: it keeps the found object for use after
        // the wait and ends the wait as soon as the object is not null.
        EXPECT_TRUE(waitUntil([&] { return (dialog = object(QString::fromLatin1(name))); }))
            << name;
        if (dialog) {
            // A popup counts as opened only when its enter transition is over; until then it may
            // still be moving under a click.
            EXPECT_TRUE(waitUntil([&] { return dialog->property("opened").toBool(); }));
        }
        return dialog;
    }
    QObject* modelOf(QObject* dialog) { return dialog->property("model").value<QObject*>(); }

    int recipeCount()
    {
        // Gives 0 while there is no catalogue, which lets the count be polled at any moment.
        return interface->catalogue() ? int(interface->catalogue()->recipeIdsByTitle().size()) : 0;
    }

    void shots(const QString& name)
    {
        if (qEnvironmentVariableIsEmpty("PANTREL_SCREENSHOT_DIR"))
            return;
        // The narrower width comes last, so the window has to be brought back to 1200 afterwards
        // for the rest of the test.
        for (int width : {1200, 1023}) {
            window->resize(width, 800);
            screenshot(name + QStringLiteral("-%1").arg(width));
        }
        // The dialog re-centres after the resize; clicks aim at where it settles.
        window->resize(1200, 800);
        EXPECT_TRUE(waitWindowSettled());
    }
};

TEST_F(ImportDialogs, AnArchiveOf27RecipesImportsThemAllWithProgressOnTheWay)
{
    QObject* dialog = openDialog("file", "fileImportDialog");
    ASSERT_NE(dialog, nullptr);
    QObject* model = modelOf(dialog);
    shots(QStringLiteral("import-file-idle"));
    EXPECT_EQ(text("supportedText"), QStringLiteral("Supports: .paprikarecipes, .paprikarecipe"));
    // Nothing can be imported before a file is chosen.
    EXPECT_FALSE(item("importButton")->isEnabled());

    bool chosen = false;
    // Calls the method by name, as the interface does. The call writes its answer into chosen,
    // which stays false if the method could not be invoked.
    QMetaObject::invokeMethod(model, "chooseFile", Q_RETURN_ARG(bool, chosen),
                              Q_ARG(QString, QStringLiteral("cakes.paprikarecipes")),
                              Q_ARG(QByteArray, archive(27)));
    ASSERT_TRUE(chosen);
    EXPECT_EQ(text("chosenFileName"), QStringLiteral("cakes.paprikarecipes"));
    // The compressed size depends on the packing, so only the unit is checked.
    EXPECT_TRUE(text("chosenFileSize").endsWith(QStringLiteral(" MB")));
    shots(QStringLiteral("import-file-chosen"));

    // Every report the view showed, and whether the dialog could be closed meanwhile.
    QStringList counts;
    QStringList titles;
    bool closable = true;
    bool shot = false;
    auto* fileModel = qobject_cast<FileImportModel*>(model);
    ASSERT_NE(fileModel, nullptr);
    // Connected before the click, because the first reports may come while the click is still
    // being handled and would otherwise be missed.
    QObject::connect(fileModel, &FileImportModel::progressChanged, [&] {
        counts << fileModel->progressCount();
        titles << fileModel->progressTitle();
        // Turns false at the first report during which the dialog refuses to close, and then stays
        // false. The check after the import therefore needs just one such report.
        closable = closable && dialog->property("canClose").toBool();
        // Waits for a report with some recipes already inserted, so that the picture shows a
        // partly filled bar. The flag is set before the picture is taken, which limits it to one
        // even if further reports arrive meanwhile.
        if (!shot && fileModel->progressTitle() == QStringLiteral("Importing recipes...") &&
            fileModel->progressFraction() > 0) {
            shot = true;
            screenshotNow(QStringLiteral("import-file-importing-1200"));
        }
    });
    click("importButton");
    // A quiet machine may finish 27 small recipes within the click; while the import still
    // runs, Escape must not close the dialog.
    if (fileModel->state() == QStringLiteral("importing")) {
        EXPECT_FALSE(dialog->property("canClose").toBool());
        QTest::keyClick(window, Qt::Key_Escape);
        EXPECT_TRUE(dialog->property("opened").toBool());
    }

    // The import goes on after the click, so its end is waited for, up to 30 seconds for a slow
    // machine.
    ASSERT_TRUE(waitUntil([&] { return fileModel->state() == QStringLiteral("complete"); }, 30000));
    EXPECT_FALSE(closable);
    ASSERT_FALSE(counts.isEmpty());
    // The first report comes before the number of entries is known, hence the question mark; by
    // the last report both figures have reached 27.
    EXPECT_EQ(counts.first(), QStringLiteral("0 of ? recipes"));
    EXPECT_EQ(titles.first(), QStringLiteral("Extracting recipes..."));
    EXPECT_TRUE(titles.contains(QStringLiteral("Importing recipes...")));
    EXPECT_EQ(counts.last(), QStringLiteral("27 of 27 recipes"));

    EXPECT_EQ(text("completeTitle"), QStringLiteral("Import Complete!"));
    EXPECT_EQ(text("completeSummary"), QStringLiteral("Successfully imported <b>27</b> recipes"));
    EXPECT_EQ(item("errorBox"), nullptr);
    // The catalogue may take in the new recipes later than the dialog reports its end, so the
    // count is waited for instead of being read once.
    EXPECT_TRUE(waitUntil([&] { return recipeCount() == 27; }));
    shots(QStringLiteral("import-file-complete"));

    click("importMoreButton");
    // Importing more returns the same dialog to its start and forgets the old file, so the next
    // import cannot pick up the old bytes.
    EXPECT_EQ(fileModel->state(), QStringLiteral("idle"));
    EXPECT_FALSE(fileModel->hasFile());
    click("cancelButton");
    EXPECT_TRUE(waitUntil([&] { return !dialog->property("visible").toBool(); }));
}

TEST_F(ImportDialogs, AFileOfAnotherKindIsRefusedWithAnAlertAndThePreviousChoiceStays)
{
    QObject* dialog = openDialog("file", "fileImportDialog");
    ASSERT_NE(dialog, nullptr);
    auto* model = qobject_cast<FileImportModel*>(modelOf(dialog));
    // A valid choice is made first, so that the refusals below have something they could wrongly
    // replace.
    ASSERT_TRUE(model->chooseFile(QStringLiteral("cakes.paprikarecipes"), archive(1)));
    EXPECT_FALSE(model->chooseFile(QStringLiteral("notes.txt"), QByteArray("x")));
    QObject* alert = object(QStringLiteral("unsupportedAlert"));
    ASSERT_NE(alert, nullptr);
    // The refusal is known at once from the return value, but the alert needs its opening
    // transition.
    EXPECT_TRUE(waitUntil([&] { return alert->property("opened").toBool(); }));
    EXPECT_EQ(alert->property("description").toString(),
              QStringLiteral("Unsupported file type. Supported formats: .paprikarecipes, "
                             ".paprikarecipe"));
    EXPECT_EQ(model->fileName(), QStringLiteral("cakes.paprikarecipes"));
    shots(QStringLiteral("import-file-unsupported"));
    click("alertOkButton");
    // The alert has to be gone before the drop below; otherwise its earlier opening would satisfy
    // the second wait.
    EXPECT_TRUE(waitUntil([&] { return !alert->property("visible").toBool(); }));

    // A dropped file is checked the same way.
    QTemporaryDir files;
    // The directory lives until the end of the test, so the file still exists when the drop is
    // handled.
    const QString pdf = files.filePath(QStringLiteral("menu.pdf"));
    // Opening for writing creates the file, and the temporary QFile closes it again at the end of
    // the statement. It stays empty, as the name alone is enough to have it refused.
    QFile(pdf).open(QIODevice::WriteOnly);
    model->dropFile(QUrl::fromLocalFile(pdf));
    EXPECT_TRUE(waitUntil([&] { return alert->property("opened").toBool(); }));
    EXPECT_EQ(model->fileName(), QStringLiteral("cakes.paprikarecipes"));
}

TEST_F(ImportDialogs, ADamagedArchiveFinishesWithTheReadersErrorAndImportsNothing)
{
    QObject* dialog = openDialog("file", "fileImportDialog");
    ASSERT_NE(dialog, nullptr);
    auto* model = qobject_cast<FileImportModel*>(modelOf(dialog));
    // Choosing checks the name and not the content, so these bytes are accepted here and the
    // damage comes to light only during the import.
    ASSERT_TRUE(model->chooseFile(QStringLiteral("broken.paprikarecipes"),
                                  QByteArray("this is not a zip archive at all")));
    click("importButton");
    ASSERT_TRUE(waitUntil([&] { return model->state() == QStringLiteral("complete"); }, 20000));
    EXPECT_EQ(text("completeTitle"), QStringLiteral("Import Finished with Errors"));
    EXPECT_EQ(model->imported(), 0);
    // An archive that cannot be read counts as one failure, since no single recipes are known. The
    // summary below combines this with the 0 imported.
    EXPECT_EQ(model->failed(), 1);
    ASSERT_EQ(model->errorLines().size(), 1);
    EXPECT_TRUE(model->errorLines().first().startsWith(QStringLiteral("• ")));
    EXPECT_EQ(text("completeSummary"),
              QStringLiteral("Successfully imported <b>0</b> recipes (1 failed)"));
    EXPECT_NE(item("errorBox"), nullptr);
    shots(QStringLiteral("import-file-errors"));
    // The table and the catalogue are both checked. The query does not filter on deletion, so a
    // row that was inserted and then marked deleted would be noticed too.
    EXPECT_TRUE(readRows(QStringLiteral("SELECT id FROM recipes")).rows.isEmpty());
    EXPECT_EQ(recipeCount(), 0);

    // Closing in the complete state brings the next opening back to idle.
    click("doneButton");
    // The dialog remains visible while it closes. Once that is over the state is read without a
    // further wait, so the reset must have happened by then.
    EXPECT_TRUE(waitUntil([&] { return !dialog->property("visible").toBool(); }));
    EXPECT_EQ(model->state(), QStringLiteral("idle"));
    EXPECT_FALSE(model->hasFile());
}

TEST_F(ImportDialogs, TheEmptyLibraryAndTheHeaderOpenTheDialogs)
{
    // With no recipes stored, the page itself offers the two import buttons.
    ASSERT_TRUE(waitForItem("importFileButton"));
    click("importFileButton");
    QObject* fileDialog = object(QStringLiteral("fileImportDialog"));
    EXPECT_TRUE(waitUntil([&] { return fileDialog->property("opened").toBool(); }));
    click("cancelButton");
    // Both dialogs have a button named cancelButton, so the first is waited out before the second
    // is opened.
    EXPECT_TRUE(waitUntil([&] { return !fileDialog->property("visible").toBool(); }));

    click("importUrlButton");
    QObject* urlDialog = object(QStringLiteral("urlImportDialog"));
    EXPECT_TRUE(waitUntil([&] { return urlDialog->property("opened").toBool(); }));
    // The address field has the keyboard: typing goes into it.
    type(QStringLiteral("ftp://x"));
    EXPECT_EQ(modelOf(urlDialog)->property("address").toString(), QStringLiteral("ftp://x"));
    EXPECT_FALSE(item("importButton")->isEnabled());
    // Return starts an import just as the button does, so it has to respect the same check: with
    // an ftp address the state stays idle.
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_EQ(modelOf(urlDialog)->property("state").toString(), QStringLiteral("idle"));
    click("cancelButton");
    EXPECT_TRUE(waitUntil([&] { return !urlDialog->property("visible").toBool(); }));
    // Cancelling also clears what was typed, so the next opening starts with an empty field.
    EXPECT_EQ(modelOf(urlDialog)->property("address").toString(), QString());

    click("libraryImportButton");
    // The header's menu lists both.
    QQuickItem* entry = nullptr;
    // The menu's entries appear some time after the click, so the search is repeated. Type and
    // visibility are checked along with the text, because other items may carry the same words or
    // exist before they are shown.
    ASSERT_TRUE(waitUntil([&] {
        entry = findItem(sceneRoot(), [](QQuickItem* it) {
            return it->property("text").toString() == QStringLiteral("Import File") &&
                   it->inherits("QQuickMenuItem") && it->isVisible();
        });
        return entry != nullptr;
    }));
    ASSERT_TRUE(waitSettled(entry)); // the menu's opening
    click(entry);
    EXPECT_TRUE(waitUntil([&] { return fileDialog->property("opened").toBool(); }));
}

TEST_F(ImportDialogs, AnAddressWithARecipeIsStoredAndOpenRecipeReplacesTheHistoryEntry)
{
    test::HttpTestServer server;
    ASSERT_TRUE(server.listen());
    server.route("/tart", test::HttpTestResponse::text(kRecipePage, "text/html"));
    auto slow = test::HttpTestResponse::text(kRecipePage, "text/html");
    // The server holds back the headers for 1.5 seconds, which keeps the dialog in the fetching
    // state long enough to be checked and photographed.
    slow.headerDelayMs = 1500;
    server.route("/slow-tart", slow);
    server.route("/plain",
                 test::HttpTestResponse::text("<html><body>No recipe</body></html>", "text/html"));
    prefs.insert(QStringLiteral("pantrel-trim-recipe-from-name"), QStringLiteral("true"));

    QObject* dialog = openDialog("url", "urlImportDialog");
    ASSERT_NE(dialog, nullptr);
    QObject* model = modelOf(dialog);
    shots(QStringLiteral("import-url-idle"));

    // Fetching (a slow page, so the state can be seen).
    model->setProperty("address", server.url(QStringLiteral("/slow-tart")).toString());
    shots(QStringLiteral("import-url-typed"));
    click("importButton");
    // Read without waiting: the click itself has to change the state, which keeps the dialog from
    // being closed as soon as the download begins.
    EXPECT_EQ(model->property("state").toString(), QStringLiteral("fetching"));
    EXPECT_FALSE(dialog->property("canClose").toBool());
    shots(QStringLiteral("import-url-fetching"));
    // The limit of ten seconds leaves ample room for the delay of 1.5 seconds set above.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return model->property("state").toString() == QStringLiteral("success"); }, 10000));
    EXPECT_EQ(text("outcomeTitle"), QStringLiteral("Recipe Imported"));
    // The extracted title, before trimming; the stored one is trimmed.
    EXPECT_EQ(text("outcomeText"), QStringLiteral("Recipe: Lemon Tart"));
    shots(QStringLiteral("import-url-success"));

    // The dialog grows to show the outcome: a click while it still moves could land outside
    // it and close it.
    waitUntilStill("importAnotherButton");
    click("importAnotherButton");
    EXPECT_TRUE(dialog->property("visible").toBool());
    // Importing another returns to idle with an empty address, without closing the dialog.
    EXPECT_EQ(model->property("state").toString(), QStringLiteral("idle"));
    EXPECT_EQ(model->property("address").toString(), QString());
    // The leading spaces must not hinder the import, and this time it is started with Return
    // instead of the button.
    model->setProperty("address",
                       QStringLiteral("  ") + server.url(QStringLiteral("/tart")).toString());
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return model->property("state").toString() == QStringLiteral("success"); }, 10000));
    const QString id = model->property("recipeId").toString();
    // The history is taken before the click, so that its length can be compared afterwards.
    const QStringList before = router().history();
    waitUntilStill("openRecipeButton");
    click("openRecipeButton");
    EXPECT_EQ(router().address(), QStringLiteral("/recipes?recipeId=") + id);
    // The address has changed but the history has not grown: the new entry took the place of the
    // old one, where an ordinary navigation would add one.
    EXPECT_EQ(router().history().size(), before.size());
    EXPECT_TRUE(waitUntil([&] { return !dialog->property("visible").toBool(); }));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return interface->catalogue()->recipeIdsByTitle().contains(id); }, 5000));
    // The stored title has lost "Recipe: ", which the dialog still showed after the first import.
    EXPECT_EQ(interface->catalogue()->getSummary(id)->title, QStringLiteral("Lemon Tart"));

    // A page without a recipe.
    router().navigate(QStringLiteral("/recipes"));
    dialog = openDialog("url", "urlImportDialog");
    // The model is still the object fetched at the first opening, so this relies on the dialog
    // keeping its model when it is closed and opened again.
    model->setProperty("address", server.url(QStringLiteral("/plain")).toString());
    click("importButton");
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return model->property("state").toString() == QStringLiteral("error"); }, 10000));
    EXPECT_EQ(text("outcomeTitle"), QStringLiteral("Import Failed"));
    // The text is compared with the model's own constant, so a change of wording needs no change
    // here.
    EXPECT_EQ(text("outcomeText"), QString::fromUtf8(UrlImportModel::kNothingFound));
    shots(QStringLiteral("import-url-error"));
    click("tryAgainButton");
    // Trying again goes back to idle and drops the failed address; it does not repeat the
    // download.
    EXPECT_EQ(model->property("state").toString(), QStringLiteral("idle"));
    EXPECT_EQ(model->property("address").toString(), QString());
}

} // namespace
