#include "Info/language.h"

#include "Core/AppFolder.h"
#include "support/Testing.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QByteArray shippedFile(const QString& code)
{
    QFile file(AppFolder::path() + "/language/" + code + ".txt");
    EXPECT_TRUE(file.open(QFile::ReadOnly)) << qPrintable(code);
    return file.readAll();
}

QStringList keysThatDiffer(const language& one, const language& other)
{
    QStringList names;
    for (const language::Key& key : language::keys()) {
        if (one.*key.text != other.*key.text)
            names << key.name;
    }
    return names;
}

TEST(Language, ItalianFileRewordsSixBuiltInTexts)
{
    EXPECT_EQ(texts().connesso_a, "Connesso a: ");

    const QByteArray file = shippedFile("ITA");
    ASSERT_TRUE(file.startsWith("\xEF\xBB\xBF"));
    ASSERT_TRUE(texts().applyFile(file));

    EXPECT_EQ(texts().connesso_a, "Conn. a: ");
    EXPECT_EQ(texts().utility, "ORARI");
    EXPECT_THAT(keysThatDiffer(texts(), language()),
                testing::UnorderedElementsAre("utility", "connesso_a", "inserisci_pin_per_user",
                                              "seleziona_utente", "inserisci_codice_sicur",
                                              "schermoBloccato"));
}

TEST(Language, ShippedFilesHoldEveryKeyWithItsJoiningBlank)
{
    const language builtIn;
    for (const char* code : {"ITA", "ENG", "RUS"}) {
        QJsonObject members = QJsonDocument::fromJson(shippedFile(code)).object();
        EXPECT_NE(members.value("cambia_pin"), members.value("annulla_upper")) << code;
        for (const language::Key& key : language::keys()) {
            const QString text = members.take(key.name).toString();
            EXPECT_FALSE(text.isEmpty()) << code << " lacks " << key.name;
            EXPECT_TRUE(text.endsWith(' ') || !(builtIn.*key.text).endsWith(' ')) << code << ' ' << key.name;
        }
        EXPECT_THAT(members.keys(), testing::ElementsAre("music")) << code;
    }
}

TEST(Language, FileChangesOnlyTheTextsItHolds)
{
    ASSERT_TRUE(texts().applyFile(shippedFile("ENG")));
    const language english = texts();

    ASSERT_TRUE(texts().applyFile(R"({"ricevo": null, "chiedo": "", "ore": 1000000, "min": 1.5, "tema": true,
        "zone": ["a"], "music": "x", "array_mesi": ["x"], "oggi": "caff)"
                                  "\xE8\"}"));

    EXPECT_EQ(texts().ricevo, "Receiving ");
    EXPECT_EQ(texts().chiedo, "");
    EXPECT_EQ(texts().ore, "1000000");
    EXPECT_EQ(texts().min, "1.5");
    EXPECT_EQ(texts().tema, "true");
    EXPECT_THAT(keysThatDiffer(texts(), english),
                testing::UnorderedElementsAre("chiedo", "ore", "min", "tema", "oggi"));
    EXPECT_EQ(texts().array_mesi, english.array_mesi);
}

TEST(Language, AnythingButAnObjectIsRefused)
{
    for (const char* content : {"", R"({"ricevo": "x",)", R"([{"ricevo": "x"}])", R"("ricevo")", "null"}) {
        EXPECT_FALSE(texts().applyFile(content)) << content;
        EXPECT_THAT(keysThatDiffer(texts(), language()), testing::IsEmpty()) << content;
    }
}

TEST(Language, DatesTakeNewNamesOnlyOnceTheListsAreRebuilt)
{
    const CivilDateTime monday(2026, 1, 5);
    ASSERT_TRUE(texts().applyFile(shippedFile("ENG")));
    EXPECT_EQ(texts().convertDateToString(monday), "Lunedì 5 Gennaio");

    texts().updateMonthsAndDaysArrays();
    EXPECT_EQ(texts().convertDateToString(monday), "Monday 5 January");
    EXPECT_EQ(texts().convertDateToString({2024, 12, 1, 23, 59}), "Sunday 1 December");
}

} // namespace
