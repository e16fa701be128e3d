<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AddToGroceryListDialog</name>
    <message>
        <source>Add to Grocery List</source>
        <translation>Zur Einkaufsliste hinzufügen</translation>
    </message>
    <message numerus="yes">
        <source>Add %n ingredients from &quot;%1&quot; to a grocery list</source>
        <translation>
            <numerusform>%n Zutat aus „%1“ zu einer Einkaufsliste hinzufügen</numerusform>
            <numerusform>%n Zutaten aus „%1“ zu einer Einkaufsliste hinzufügen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AdvancedFilters</name>
    <message>
        <source>Max Cook Time</source>
        <translation>Max. Kochzeit</translation>
    </message>
    <message>
        <source>15m</source>
        <translation>15</translation>
    </message>
    <message>
        <source>30m</source>
        <translation>30</translation>
    </message>
    <message>
        <source>1h</source>
        <translation>60</translation>
    </message>
    <message>
        <source>2h+</source>
        <translation>120+</translation>
    </message>
    <message>
        <source>Minimum Rating</source>
        <translation>Mindestbewertung</translation>
    </message>
    <message>
        <source>%1/10</source>
        <translation>%1/10</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Beliebig</translation>
    </message>
    <message>
        <source>Search Ingredients</source>
        <translation>Zutaten durchsuchen</translation>
    </message>
    <message>
        <source>e.g., chicken, garlic...</source>
        <translation>z. B. Hähnchen, Knoblauch...</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tags</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 ausgewählt</translation>
    </message>
    <message>
        <source>Select tags...</source>
        <translation>Tags auswählen...</translation>
    </message>
    <message>
        <source>Search tags...</source>
        <translation>Tags suchen...</translation>
    </message>
    <message>
        <source>No tags found.</source>
        <translation>Keine Tags gefunden.</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alle zurücksetzen</translation>
    </message>
</context>
<context>
    <name>Aisles</name>
    <message>
        <source>Produce</source>
        <translation>Obst und Gemüse</translation>
    </message>
    <message>
        <source>Meat</source>
        <translation>Fleisch</translation>
    </message>
    <message>
        <source>Seafood</source>
        <translation>Fisch und Meeresfrüchte</translation>
    </message>
    <message>
        <source>Dairy</source>
        <translation>Milchprodukte</translation>
    </message>
    <message>
        <source>Beverages</source>
        <translation>Getränke</translation>
    </message>
    <message>
        <source>Deli</source>
        <translation>Feinkost</translation>
    </message>
    <message>
        <source>Snacks</source>
        <translation>Snacks</translation>
    </message>
    <message>
        <source>Cereals</source>
        <translation>Müsli und Cerealien</translation>
    </message>
    <message>
        <source>Pasta, Rice and Beans</source>
        <translation>Nudeln, Reis und Bohnen</translation>
    </message>
    <message>
        <source>Canned Veges</source>
        <translation>Gemüsekonserven</translation>
    </message>
    <message>
        <source>Canned and Jar Goods</source>
        <translation>Konserven und Gläser</translation>
    </message>
    <message>
        <source>International Cuisine</source>
        <translation>Internationale Küche</translation>
    </message>
    <message>
        <source>Sauces and Condiments</source>
        <translation>Soßen und Würzmittel</translation>
    </message>
    <message>
        <source>Baking Goods</source>
        <translation>Backzutaten</translation>
    </message>
    <message>
        <source>Oils and Dressings</source>
        <translation>Öle und Dressings</translation>
    </message>
    <message>
        <source>Spices and Seasonings</source>
        <translation>Gewürze</translation>
    </message>
    <message>
        <source>Bakery</source>
        <translation>Bäckerei</translation>
    </message>
    <message>
        <source>Breads</source>
        <translation>Brot und Brötchen</translation>
    </message>
    <message>
        <source>Cleaning Supplies</source>
        <translation>Putzmittel</translation>
    </message>
    <message>
        <source>Home and Garden</source>
        <translation>Haus und Garten</translation>
    </message>
    <message>
        <source>Pet Products</source>
        <translation>Tierbedarf</translation>
    </message>
    <message>
        <source>Beer, Wine and Spirits</source>
        <translation>Bier, Wein und Spirituosen</translation>
    </message>
    <message>
        <source>Health and Beauty</source>
        <translation>Drogerie</translation>
    </message>
    <message>
        <source>Baby Products</source>
        <translation>Babybedarf</translation>
    </message>
    <message>
        <source>Frozen Foods</source>
        <translation>Tiefkühlkost</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Sonstiges</translation>
    </message>
</context>
<context>
    <name>ArchiveImport</name>
    <message>
        <source>Unsupported file type: %1</source>
        <translation>Nicht unterstützter Dateityp: %1</translation>
    </message>
    <message>
        <source>Failed to import: %1</source>
        <translation>Import fehlgeschlagen: %1</translation>
    </message>
</context>
<context>
    <name>AutomaticMagazines</name>
    <message>
        <source>Spring Favorites</source>
        <translation>Frühlingsfavoriten</translation>
    </message>
    <message>
        <source>Fresh, light dishes perfect for the new season</source>
        <translation>Frische, leichte Gerichte für die neue Saison</translation>
    </message>
    <message>
        <source>Summer Grilling</source>
        <translation>Sommer am Grill</translation>
    </message>
    <message>
        <source>Fire up the grill with these warm-weather favorites</source>
        <translation>Grill anwerfen: Lieblingsrezepte für warme Tage</translation>
    </message>
    <message>
        <source>Fall Comfort</source>
        <translation>Herbstliche Wohlfühlküche</translation>
    </message>
    <message>
        <source>Warm, cozy dishes for crisp autumn days</source>
        <translation>Warme, gemütliche Gerichte für frische Herbsttage</translation>
    </message>
    <message>
        <source>Winter Warmers</source>
        <translation>Winterliche Seelenwärmer</translation>
    </message>
    <message>
        <source>Hearty meals to warm you from the inside out</source>
        <translation>Herzhafte Gerichte, die von innen wärmen</translation>
    </message>
    <message>
        <source>Top Rated</source>
        <translation>Am besten bewertet</translation>
    </message>
    <message>
        <source>Your highest-rated recipes</source>
        <translation>Die am besten bewerteten Rezepte</translation>
    </message>
    <message>
        <source>Quick &amp; Easy</source>
        <translation>Schnell &amp; einfach</translation>
    </message>
    <message>
        <source>Ready in 30 minutes or less</source>
        <translation>In höchstens 30 Minuten fertig</translation>
    </message>
    <message>
        <source>Weekend Projects</source>
        <translation>Wochenendprojekte</translation>
    </message>
    <message>
        <source>Take your time with these rewarding recipes</source>
        <translation>Rezepte, für die sich Zeit lohnt</translation>
    </message>
    <message numerus="yes">
        <source>%n delicious %1 recipes</source>
        <translation>
            <numerusform>%n leckeres Rezept zum Thema „%1“</numerusform>
            <numerusform>%n leckere Rezepte zum Thema „%1“</numerusform>
        </translation>
    </message>
    <message>
        <source>Hidden Gems</source>
        <translation>Verborgene Schätze</translation>
    </message>
    <message>
        <source>Underrated recipes worth rediscovering</source>
        <translation>Unterschätzte Rezepte, die es wiederzuentdecken lohnt</translation>
    </message>
    <message>
        <source>Recently Added</source>
        <translation>Zuletzt hinzugefügt</translation>
    </message>
    <message>
        <source>Your latest recipe additions</source>
        <translation>Die zuletzt hinzugefügten Rezepte</translation>
    </message>
</context>
<context>
    <name>BottomBar</name>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
</context>
<context>
    <name>CalendarHeader</name>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
</context>
<context>
    <name>Chip</name>
    <message>
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CookingMode</name>
    <message>
        <source>Cooking mode</source>
        <translation>Kochmodus</translation>
    </message>
    <message>
        <source>Exit cooking mode</source>
        <translation>Kochmodus beenden</translation>
    </message>
    <message>
        <source>Ingredients</source>
        <translation>Zutaten</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Schritt %1 von %2</translation>
    </message>
    <message>
        <source>No steps found</source>
        <translation>Keine Schritte gefunden</translation>
    </message>
    <message>
        <source>This recipe doesn&apos;t have directions yet</source>
        <translation>Dieses Rezept hat noch keine Zubereitungsschritte</translation>
    </message>
    <message>
        <source>Go to step %1</source>
        <translation>Zu Schritt %1</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Use arrow keys to navigate</source>
        <translation>Mit den Pfeiltasten blättern</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>CopyField</name>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
</context>
<context>
    <name>Courses</name>
    <message>
        <source>Appetizer</source>
        <translation>Vorspeise</translation>
    </message>
    <message>
        <source>Soup</source>
        <translation>Suppe</translation>
    </message>
    <message>
        <source>Salad</source>
        <translation>Salat</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Hauptgericht</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Beilage</translation>
    </message>
    <message>
        <source>Dessert</source>
        <translation>Dessert</translation>
    </message>
    <message>
        <source>Drink</source>
        <translation>Getränk</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
</context>
<context>
    <name>CreateMagazineDialog</name>
    <message>
        <source>Create Smart Magazine</source>
        <translation>Intelligentes Magazin erstellen</translation>
    </message>
    <message>
        <source>Define search criteria and your magazine will automatically update when new recipes match.</source>
        <translation>Suchkriterien festlegen: Das Magazin aktualisiert sich automatisch, sobald neue Rezepte passen.</translation>
    </message>
    <message>
        <source>Magazine Name *</source>
        <translation>Name des Magazins *</translation>
    </message>
    <message>
        <source>e.g., Quick Weeknight Dinners</source>
        <translation>z. B. Schnelle Feierabendküche</translation>
    </message>
    <message>
        <source>Search Criteria</source>
        <translation>Suchkriterien</translation>
    </message>
    <message>
        <source>Text Search</source>
        <translation>Textsuche</translation>
    </message>
    <message>
        <source>Search in titles, ingredients, method...</source>
        <translation>In Titeln, Zutaten und Zubereitung suchen …</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Schlagwörter</translation>
    </message>
    <message>
        <source>Select tags...</source>
        <translation>Schlagwörter auswählen …</translation>
    </message>
    <message>
        <source>+%1 more</source>
        <translation>+%1 weitere</translation>
    </message>
    <message>
        <source>Search tags...</source>
        <translation>Schlagwörter suchen …</translation>
    </message>
    <message>
        <source>No tags found.</source>
        <translation>Keine Schlagwörter gefunden.</translation>
    </message>
    <message>
        <source>Minimum Rating: %1/10</source>
        <translation>Mindestbewertung: %1/10</translation>
    </message>
    <message>
        <source>Minimum Rating: Any</source>
        <translation>Mindestbewertung: beliebig</translation>
    </message>
    <message>
        <source>Maximum Cook Time</source>
        <translation>Maximale Kochzeit</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>Beliebige Dauer</translation>
    </message>
    <message>
        <source>15 minutes or less</source>
        <translation>Höchstens 15 Minuten</translation>
    </message>
    <message>
        <source>30 minutes or less</source>
        <translation>Höchstens 30 Minuten</translation>
    </message>
    <message>
        <source>45 minutes or less</source>
        <translation>Höchstens 45 Minuten</translation>
    </message>
    <message>
        <source>1 hour or less</source>
        <translation>Höchstens 1 Stunde</translation>
    </message>
    <message>
        <source>1.5 hours or less</source>
        <translation>Höchstens 1,5 Stunden</translation>
    </message>
    <message>
        <source>2 hours or less</source>
        <translation>Höchstens 2 Stunden</translation>
    </message>
    <message>
        <source>Matching Recipes</source>
        <translation>Passende Rezepte</translation>
    </message>
    <message numerus="yes">
        <source>%n recipes</source>
        <translation>
            <numerusform>%n Rezept</numerusform>
            <numerusform>%n Rezepte</numerusform>
        </translation>
    </message>
    <message>
        <source>Set search criteria to see matching recipes</source>
        <translation>Suchkriterien festlegen, um passende Rezepte zu sehen</translation>
    </message>
    <message>
        <source>No recipes match your criteria
Try adjusting your search</source>
        <translation>Keine Rezepte passen zu diesen Kriterien
Andere Suchkriterien ausprobieren</translation>
    </message>
    <message numerus="yes">
        <source>+%n more recipes</source>
        <translation>
            <numerusform>+%n weiteres Rezept</numerusform>
            <numerusform>+%n weitere Rezepte</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>DatePickerCalendar</name>
    <message>
        <source>Previous month</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Nächster Monat</translation>
    </message>
</context>
<context>
    <name>DayCell</name>
    <message>
        <source>Add meal</source>
        <translation>Mahlzeit hinzufügen</translation>
    </message>
    <message>
        <source>+%1 more</source>
        <translation>+%1 weitere</translation>
    </message>
</context>
<context>
    <name>DayDetailSheet</name>
    <message>
        <source>Day detail</source>
        <translation>Tagesansicht</translation>
    </message>
    <message>
        <source>No meals planned</source>
        <translation>Keine Mahlzeiten geplant</translation>
    </message>
    <message>
        <source>Add a recipe to get started</source>
        <translation>Fügen Sie ein Rezept hinzu, um zu beginnen</translation>
    </message>
    <message>
        <source>Add Recipe</source>
        <translation>Rezept hinzufügen</translation>
    </message>
</context>
<context>
    <name>EmptyLibrary</name>
    <message>
        <source>No matching recipes</source>
        <translation>Keine passenden Rezepte</translation>
    </message>
    <message>
        <source>No recipes yet</source>
        <translation>Noch keine Rezepte</translation>
    </message>
    <message>
        <source>Try adjusting your search or filters to find what you&apos;re looking for</source>
        <translation>Suche oder Filter anpassen, um das Gesuchte zu finden</translation>
    </message>
    <message>
        <source>Get started by adding your first recipe or importing from another app</source>
        <translation>Das erste Rezept anlegen oder Rezepte aus einer anderen App importieren</translation>
    </message>
    <message>
        <source>Clear Filters</source>
        <translation>Filter zurücksetzen</translation>
    </message>
    <message>
        <source>Import from URL</source>
        <translation>Von URL importieren</translation>
    </message>
    <message>
        <source>Import File</source>
        <translation>Datei importieren</translation>
    </message>
    <message>
        <source>Add Recipe</source>
        <translation>Rezept hinzufügen</translation>
    </message>
</context>
<context>
    <name>ErrorPanel</name>
    <message>
        <source>Something went wrong</source>
        <translation>Etwas ist schiefgelaufen</translation>
    </message>
    <message>
        <source>An unexpected error occurred. Please try again.</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten. Bitte erneut versuchen.</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>Zur Startseite</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
</context>
<context>
    <name>ExportProgressDialog</name>
    <message>
        <source>Exporting Recipes</source>
        <translation>Rezepte werden exportiert</translation>
    </message>
    <message>
        <source>%1 of %2 recipes written</source>
        <translation>%1 von %2 Rezepten geschrieben</translation>
    </message>
    <message>
        <source>Reading recipes...</source>
        <translation>Rezepte werden gelesen...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>FileImportDialog</name>
    <message>
        <source>Import Recipes</source>
        <translation>Rezepte importieren</translation>
    </message>
    <message>
        <source>Import your recipes from Paprika or other supported apps.</source>
        <translation>Rezepte aus Paprika oder anderen unterstützten Apps importieren.</translation>
    </message>
    <message>
        <source>Drop your file here or click to browse</source>
        <translation>Datei hier ablegen oder zum Auswählen klicken</translation>
    </message>
    <message>
        <source>Supports: %1</source>
        <translation>Unterstützt: %1</translation>
    </message>
    <message>
        <source>Choose different file</source>
        <translation>Andere Datei wählen</translation>
    </message>
    <message>
        <source>Import Complete!</source>
        <translation>Import abgeschlossen!</translation>
    </message>
    <message>
        <source>Import Finished with Errors</source>
        <translation>Import mit Fehlern abgeschlossen</translation>
    </message>
    <message>
        <source>Successfully imported &lt;b&gt;%1&lt;/b&gt; recipes (%2 failed)</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; Rezepte erfolgreich importiert (%2 fehlgeschlagen)</translation>
    </message>
    <message>
        <source>Successfully imported &lt;b&gt;%1&lt;/b&gt; recipes</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; Rezepte erfolgreich importiert</translation>
    </message>
    <message>
        <source>Errors:</source>
        <translation>Fehler:</translation>
    </message>
    <message>
        <source>...and %1 more</source>
        <translation>...und %1 weitere</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Import More</source>
        <translation>Weitere importieren</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Unsupported file</source>
        <translation>Nicht unterstützte Datei</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>FrameController</name>
    <message>
        <source>A sync link was detected. Would you like to sync your data with this device? This will replace your current data.</source>
        <translation>Ein Sync-Link wurde erkannt. Sollen die Daten mit diesem Gerät synchronisiert werden? Dabei werden die aktuellen Daten ersetzt.</translation>
    </message>
    <message>
        <source>Syncing data...</source>
        <translation>Daten werden synchronisiert …</translation>
    </message>
    <message>
        <source>Invalid mnemonic phrase. Please check and try again.</source>
        <translation>Ungültige Wiederherstellungsphrase. Bitte prüfen und erneut versuchen.</translation>
    </message>
    <message>
        <source>Failed to create recipe</source>
        <translation>Rezept konnte nicht erstellt werden</translation>
    </message>
</context>
<context>
    <name>GroceriesPage</name>
    <message>
        <source>Groceries</source>
        <translation>Einkaufsliste</translation>
    </message>
    <message>
        <source>Grocery list not found: %1</source>
        <translation>Einkaufsliste nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Grocery Lists</source>
        <translation>Einkaufslisten</translation>
    </message>
    <message>
        <source>New List</source>
        <translation>Neue Liste</translation>
    </message>
    <message>
        <source>List options</source>
        <translation>Listenoptionen</translation>
    </message>
    <message>
        <source>No grocery lists yet</source>
        <translation>Noch keine Einkaufslisten</translation>
    </message>
    <message>
        <source>Rename list</source>
        <translation>Liste umbenennen</translation>
    </message>
    <message>
        <source>Clear purchased</source>
        <translation>Gekaufte entfernen</translation>
    </message>
    <message>
        <source>Clear all items</source>
        <translation>Alle Artikel entfernen</translation>
    </message>
    <message>
        <source>Delete list</source>
        <translation>Liste löschen</translation>
    </message>
    <message>
        <source>Select a grocery list to view</source>
        <translation>Eine Einkaufsliste zum Anzeigen auswählen</translation>
    </message>
    <message>
        <source>or create a new one</source>
        <translation>oder eine neue erstellen</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n items checked</source>
        <translation>
            <numerusform>%1 von %n Artikel abgehakt</numerusform>
            <numerusform>%1 von %n Artikeln abgehakt</numerusform>
        </translation>
    </message>
    <message>
        <source>Add an item...</source>
        <translation>Artikel hinzufügen …</translation>
    </message>
    <message>
        <source>Auto-detect</source>
        <translation>Automatisch erkennen</translation>
    </message>
    <message>
        <source>Aisle</source>
        <translation>Abteilung</translation>
    </message>
    <message>
        <source>Add item</source>
        <translation>Artikel hinzufügen</translation>
    </message>
    <message>
        <source>No items yet</source>
        <translation>Noch keine Artikel</translation>
    </message>
    <message>
        <source>Add items manually or from your recipes</source>
        <translation>Artikel von Hand oder aus Rezepten hinzufügen</translation>
    </message>
    <message>
        <source>Create New Grocery List</source>
        <translation>Neue Einkaufsliste erstellen</translation>
    </message>
    <message>
        <source>List name...</source>
        <translation>Name der Liste …</translation>
    </message>
    <message>
        <source>Create List</source>
        <translation>Liste erstellen</translation>
    </message>
    <message>
        <source>Rename Grocery List</source>
        <translation>Einkaufsliste umbenennen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>%1, shared in %2</source>
        <translation>%1, geteilt in %2</translation>
    </message>
    <message>
        <source>Share List...</source>
        <translation>Liste teilen...</translation>
    </message>
    <message>
        <source>Only me</source>
        <translation>Nur ich</translation>
    </message>
    <message>
        <source>Shared with</source>
        <translation>Geteilt mit</translation>
    </message>
    <message>
        <source>Share Grocery List</source>
        <translation>Einkaufsliste teilen</translation>
    </message>
    <message>
        <source>Everyone in the space will see and change this list.</source>
        <translation>Alle im Bereich sehen diese Liste und können sie ändern.</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Share List</source>
        <translation>Liste teilen</translation>
    </message>
</context>
<context>
    <name>GroceryItemRow</name>
    <message>
        <source>Change aisle</source>
        <translation>Abteilung ändern</translation>
    </message>
    <message>
        <source>Delete item</source>
        <translation>Artikel löschen</translation>
    </message>
    <message numerus="yes">
        <source>From %n recipes</source>
        <translation>
            <numerusform>Aus %n Rezept</numerusform>
            <numerusform>Aus %n Rezepten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GroceryListChoice</name>
    <message>
        <source>Select a list</source>
        <translation>Liste auswählen</translation>
    </message>
    <message>
        <source>Or create a new list</source>
        <translation>Oder eine neue Liste erstellen</translation>
    </message>
    <message>
        <source>New list name...</source>
        <translation>Name der neuen Liste …</translation>
    </message>
    <message>
        <source>Create list and add</source>
        <translation>Liste erstellen und hinzufügen</translation>
    </message>
    <message>
        <source>%1 (shared: %2)</source>
        <translation>%1 (geteilt: %2)</translation>
    </message>
</context>
<context>
    <name>GroceryLists</name>
    <message>
        <source>Groceries</source>
        <translation>Einkaufsliste</translation>
    </message>
</context>
<context>
    <name>HouseholdInvite</name>
    <message>
        <source>This is not a household invite.</source>
        <translation>Das ist keine Haushaltseinladung.</translation>
    </message>
    <message>
        <source>This invite link is damaged. Ask for a new one.</source>
        <translation>Dieser Einladungslink ist beschädigt. Bitten Sie um einen neuen.</translation>
    </message>
    <message>
        <source>This invite has expired. Ask for a new one.</source>
        <translation>Diese Einladung ist abgelaufen. Bitten Sie um eine neue.</translation>
    </message>
</context>
<context>
    <name>HouseholdSection</name>
    <message>
        <source>Created “%1”.</source>
        <translation>„%1“ erstellt.</translation>
    </message>
    <message>
        <source>You left the space.</source>
        <translation>Sie haben den Bereich verlassen.</translation>
    </message>
    <message>
        <source>Removed. The space has a new key.</source>
        <translation>Mitglied entfernt. Der Bereich hat einen neuen Schlüssel.</translation>
    </message>
    <message>
        <source>New Space...</source>
        <translation>Neuer Bereich...</translation>
    </message>
    <message>
        <source>Join with Invite...</source>
        <translation>Mit Einladung beitreten...</translation>
    </message>
    <message>
        <source>Can&apos;t reach the relay: %1</source>
        <translation>Relay nicht erreichbar: %1</translation>
    </message>
    <message>
        <source>Can&apos;t reach the relay</source>
        <translation>Relay nicht erreichbar</translation>
    </message>
    <message>
        <source>You are not in a shared space yet. Create one and invite the people you live with, or join with an invite you received.</source>
        <translation>Sie sind noch in keinem geteilten Bereich. Erstellen Sie einen und laden Sie die Menschen ein, mit denen Sie zusammenleben, oder treten Sie mit einer erhaltenen Einladung bei.</translation>
    </message>
    <message>
        <source>New Space</source>
        <translation>Neuer Bereich</translation>
    </message>
    <message>
        <source>A space shares grocery lists and meal plans with the people you invite.</source>
        <translation>Ein Bereich teilt Einkaufslisten und Wochenpläne mit den Personen, die Sie einladen.</translation>
    </message>
    <message>
        <source>Name of the space</source>
        <translation>Name des Bereichs</translation>
    </message>
    <message>
        <source>Our Kitchen</source>
        <translation>Unsere Küche</translation>
    </message>
    <message>
        <source>Your name in the space</source>
        <translation>Ihr Name im Bereich</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ihr Name</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Invite to “%1”</source>
        <translation>Zu „%1“ einladen</translation>
    </message>
    <message>
        <source>Choose how long the invite stays valid. It can be used once.</source>
        <translation>Legen Sie fest, wie lange die Einladung gültig ist. Sie kann einmal verwendet werden.</translation>
    </message>
    <message>
        <source>Let the person you invite scan this code, or send them the link.</source>
        <translation>Lassen Sie die eingeladene Person diesen Code scannen oder senden Sie ihr den Link.</translation>
    </message>
    <message>
        <source>Valid for</source>
        <translation>Gültig für</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 Tag</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 Tage</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 Tage</translation>
    </message>
    <message>
        <source>Never expires</source>
        <translation>Läuft nie ab</translation>
    </message>
    <message>
        <source>Invite QR code</source>
        <translation>QR-Code der Einladung</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Link kopieren</translation>
    </message>
    <message>
        <source>Anyone with this link can join your household until it is used or expires. Share it only with the person you invite.</source>
        <translation>Mit diesem Link kann jeder Ihrem Haushalt beitreten, bis er verwendet wurde oder abläuft. Teilen Sie ihn nur mit der eingeladenen Person.</translation>
    </message>
    <message>
        <source>Create Link</source>
        <translation>Link erstellen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Join a Space</source>
        <translation>Einem Bereich beitreten</translation>
    </message>
    <message>
        <source>Join with Invite</source>
        <translation>Mit Einladung beitreten</translation>
    </message>
    <message>
        <source>Paste the invite link you received, or scan its QR code.</source>
        <translation>Fügen Sie den erhaltenen Einladungslink ein oder scannen Sie seinen QR-Code.</translation>
    </message>
    <message>
        <source>Paste invite link...</source>
        <translation>Einladungslink einfügen...</translation>
    </message>
    <message>
        <source>Scan...</source>
        <translation>Scannen...</translation>
    </message>
    <message>
        <source>Join “%1”, invited by %2?</source>
        <translation>„%1“ beitreten, eingeladen von %2?</translation>
    </message>
    <message>
        <source>The invite is valid until %1.</source>
        <translation>Die Einladung ist bis %1 gültig.</translation>
    </message>
    <message>
        <source>The invite does not expire.</source>
        <translation>Die Einladung läuft nicht ab.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Beitreten</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Scan Invite</source>
        <translation>Einladung scannen</translation>
    </message>
    <message>
        <source>Point your camera at the invite&apos;s QR code.</source>
        <translation>Richten Sie die Kamera auf den QR-Code der Einladung.</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Verlassen</translation>
    </message>
    <message>
        <source>Leave “%1”?</source>
        <translation>„%1“ verlassen?</translation>
    </message>
    <message>
        <source>Its shared lists and plans leave this device. To come back, you need a new invite.</source>
        <translation>Die geteilten Listen und Pläne des Bereichs werden von diesem Gerät entfernt. Um zurückzukehren, brauchen Sie eine neue Einladung.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove %1 from “%2”?</source>
        <translation>%1 aus „%2“ entfernen?</translation>
    </message>
    <message>
        <source>The space gets a new key that %1 will not have. %1 keeps what they had until now, but sees nothing new.</source>
        <translation>Der Bereich erhält einen neuen Schlüssel, den %1 nicht hat. %1 behält, was bisher geteilt war, sieht aber nichts Neues mehr.</translation>
    </message>
</context>
<context>
    <name>ImageArea</name>
    <message>
        <source>Upload recipe image</source>
        <translation>Rezeptbild hochladen</translation>
    </message>
    <message>
        <source>Recipe image</source>
        <translation>Rezeptbild</translation>
    </message>
    <message>
        <source>Manage Images</source>
        <translation>Bilder verwalten</translation>
    </message>
    <message>
        <source>Edit Image</source>
        <translation>Bild bearbeiten</translation>
    </message>
</context>
<context>
    <name>ImageDialog</name>
    <message>
        <source>Manage Images</source>
        <translation>Bilder verwalten</translation>
    </message>
    <message>
        <source>Add images to your recipe</source>
        <translation>Bilder zum Rezept hinzufügen</translation>
    </message>
    <message>
        <source>1 image - use arrows to reorder, first image is the main image</source>
        <translation>1 Bild – mit den Pfeilen anordnen, das erste Bild ist das Hauptbild</translation>
    </message>
    <message numerus="yes">
        <source>%n images - use arrows to reorder, first image is the main image</source>
        <translation>
            <numerusform>%n Bild – mit den Pfeilen anordnen, das erste Bild ist das Hauptbild</numerusform>
            <numerusform>%n Bilder – mit den Pfeilen anordnen, das erste Bild ist das Hauptbild</numerusform>
        </translation>
    </message>
    <message>
        <source>No images yet</source>
        <translation>Noch keine Bilder</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Hauptbild</translation>
    </message>
    <message>
        <source>Move up (make main)</source>
        <translation>Nach vorne (als Hauptbild)</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nach hinten</translation>
    </message>
    <message>
        <source>Delete image</source>
        <translation>Bild löschen</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Wird hochgeladen...</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>Bild hinzufügen</translation>
    </message>
    <message>
        <source>Delete Image</source>
        <translation>Bild löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this image? This action cannot be undone.</source>
        <translation>Dieses Bild wirklich löschen? Das kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>ImportPage</name>
    <message>
        <source>Importing recipe...</source>
        <translation>Rezept wird importiert...</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>Import fehlgeschlagen</translation>
    </message>
    <message>
        <source>Go to Recipes</source>
        <translation>Zu den Rezepten</translation>
    </message>
</context>
<context>
    <name>IngredientList</name>
    <message>
        <source>Tap to add ingredients...</source>
        <translation>Klicken, um Zutaten hinzuzufügen...</translation>
    </message>
    <message>
        <source>One ingredient per line. Tap outside to save.</source>
        <translation>Eine Zutat pro Zeile. Zum Speichern daneben klicken.</translation>
    </message>
</context>
<context>
    <name>IngredientPanel</name>
    <message>
        <source>Ingredients</source>
        <translation>Zutaten</translation>
    </message>
    <message>
        <source>%1/%2 done</source>
        <translation>%1/%2 erledigt</translation>
    </message>
    <message>
        <source>Servings:</source>
        <translation>Portionen:</translation>
    </message>
</context>
<context>
    <name>LibraryFilters</name>
    <message>
        <source>Any</source>
        <translation>Beliebig</translation>
    </message>
    <message>
        <source>2+ hrs</source>
        <translation>2+ Std.</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <translation>%1 Std. %2 Min.</translation>
    </message>
</context>
<context>
    <name>LibraryPage</name>
    <message>
        <source>Recipes</source>
        <translation>Rezepte</translation>
    </message>
    <message>
        <source>Search recipes...</source>
        <translation>Rezepte durchsuchen...</translation>
    </message>
    <message>
        <source>Search recipes</source>
        <translation>Rezepte durchsuchen</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Suche löschen</translation>
    </message>
    <message>
        <source>High Rated</source>
        <translation>Top bewertet</translation>
    </message>
    <message>
        <source>Quick Meals</source>
        <translation>Schnelle Gerichte</translation>
    </message>
    <message>
        <source>Advanced filters</source>
        <translation>Erweiterte Filter</translation>
    </message>
    <message>
        <source>All Recipes</source>
        <translation>Alle Rezepte</translation>
    </message>
    <message>
        <source>1 recipe</source>
        <translation>1 Rezept</translation>
    </message>
    <message numerus="yes">
        <source>%n recipes</source>
        <translation>
            <numerusform>%n Rezept</numerusform>
            <numerusform>%n Rezepte</numerusform>
        </translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportieren...</translation>
    </message>
    <message>
        <source>Export the shown recipes</source>
        <translation>Angezeigte Rezepte exportieren</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Import from URL</source>
        <translation>Von URL importieren</translation>
    </message>
    <message>
        <source>Import File</source>
        <translation>Datei importieren</translation>
    </message>
    <message>
        <source>Alphabetical</source>
        <translation>Alphabetisch</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>Recently Added</source>
        <translation>Zuletzt hinzugefügt</translation>
    </message>
    <message>
        <source>Cook Time</source>
        <translation>Kochzeit</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Absteigend</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Aufsteigend</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Rasteransicht</translation>
    </message>
    <message>
        <source>List view</source>
        <translation>Listenansicht</translation>
    </message>
    <message>
        <source>No recipes found</source>
        <translation>Keine Rezepte gefunden</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Suche läuft...</translation>
    </message>
</context>
<context>
    <name>MagazineCard</name>
    <message>
        <source>Open %1 magazine</source>
        <translation>Magazin „%1“ öffnen</translation>
    </message>
    <message>
        <source>Cover for %1</source>
        <translation>Titelbild von „%1“</translation>
    </message>
    <message numerus="yes">
        <source>%n recipes</source>
        <translation>
            <numerusform>%n Rezept</numerusform>
            <numerusform>%n Rezepte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MagazineReader</name>
    <message>
        <source>Cover</source>
        <translation>Titelseite</translation>
    </message>
</context>
<context>
    <name>MagazinesPage</name>
    <message>
        <source>Magazines</source>
        <translation>Magazine</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Your Magazines</source>
        <translation>Eigene Magazine</translation>
    </message>
    <message>
        <source>Discover</source>
        <translation>Entdecken</translation>
    </message>
    <message>
        <source>No magazines yet</source>
        <translation>Noch keine Magazine</translation>
    </message>
    <message>
        <source>Create your own magazine by selecting recipes, or add more recipes with tags to see auto-generated magazines.</source>
        <translation>Ein eigenes Magazin aus ausgewählten Rezepten erstellen oder weitere Rezepte mit Schlagwörtern hinzufügen, um automatisch erstellte Magazine zu sehen.</translation>
    </message>
    <message>
        <source>Create Your First Magazine</source>
        <translation>Erstes Magazin erstellen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this magazine? This action cannot be undone. The recipes themselves will not be deleted.</source>
        <translation>Dieses Magazin wirklich löschen? Das kann nicht rückgängig gemacht werden. Die Rezepte selbst bleiben erhalten.</translation>
    </message>
    <message>
        <source>Delete Magazine</source>
        <translation>Magazin löschen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>MealCalendar</name>
    <message>
        <source>Breakfast</source>
        <translation>Frühstück</translation>
    </message>
    <message>
        <source>breakfast</source>
        <translation>Frühstück</translation>
    </message>
    <message>
        <source>Lunch</source>
        <translation>Mittagessen</translation>
    </message>
    <message>
        <source>lunch</source>
        <translation>Mittagessen</translation>
    </message>
    <message>
        <source>Dinner</source>
        <translation>Abendessen</translation>
    </message>
    <message>
        <source>dinner</source>
        <translation>Abendessen</translation>
    </message>
    <message>
        <source>Snack</source>
        <translation>Snack</translation>
    </message>
    <message>
        <source>snack</source>
        <translation>Snack</translation>
    </message>
</context>
<context>
    <name>MealCard</name>
    <message>
        <source>Remove meal</source>
        <translation>Mahlzeit entfernen</translation>
    </message>
</context>
<context>
    <name>MealChip</name>
    <message>
        <source>Delete meal</source>
        <translation>Mahlzeit löschen</translation>
    </message>
</context>
<context>
    <name>MealPlanStore</name>
    <message>
        <source>Failed to create meal plan</source>
        <translation>Wochenplan konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Failed to add meal plan item</source>
        <translation>Mahlzeit konnte nicht zum Plan hinzugefügt werden</translation>
    </message>
    <message>
        <source>Unknown Recipe</source>
        <translation>Unbekanntes Rezept</translation>
    </message>
</context>
<context>
    <name>MealPlansPage</name>
    <message>
        <source>Meal Plans</source>
        <translation>Wochenplan</translation>
    </message>
    <message>
        <source>Month view</source>
        <translation>Monatsansicht</translation>
    </message>
    <message>
        <source>Week view</source>
        <translation>Wochenansicht</translation>
    </message>
    <message>
        <source>Add to Grocery List</source>
        <translation>Zur Einkaufsliste hinzufügen</translation>
    </message>
    <message>
        <source>Add Recipe to Meal Plan</source>
        <translation>Rezept zum Wochenplan hinzufügen</translation>
    </message>
    <message>
        <source>Whose meal plan</source>
        <translation>Wessen Wochenplan</translation>
    </message>
</context>
<context>
    <name>MealScheduler</name>
    <message>
        <source>Scheduled &quot;%1&quot; for %2
%3</source>
        <translation>„%1“ eingeplant: %2
%3</translation>
    </message>
</context>
<context>
    <name>MenusPage</name>
    <message>
        <source>Menus</source>
        <translation>Menüs</translation>
    </message>
    <message numerus="yes">
        <source>%n recipe</source>
        <translation>
            <numerusform>%n Rezept</numerusform>
            <numerusform>%n Rezepte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recipes</source>
        <translation>
            <numerusform>%n Rezept</numerusform>
            <numerusform>%n Rezepte</numerusform>
        </translation>
    </message>
    <message>
        <source>New Menu</source>
        <translation>Neues Menü</translation>
    </message>
    <message>
        <source>No menus yet</source>
        <translation>Noch keine Menüs</translation>
    </message>
    <message>
        <source>Create a menu for your next dinner party</source>
        <translation>Ein Menü für die nächste Einladung zum Essen erstellen</translation>
    </message>
    <message>
        <source>Select a menu to view</source>
        <translation>Ein Menü zum Anzeigen auswählen</translation>
    </message>
    <message>
        <source>or create a new one</source>
        <translation>oder ein neues erstellen</translation>
    </message>
    <message>
        <source>Menu Details</source>
        <translation>Menüdetails</translation>
    </message>
    <message>
        <source>Add Recipe</source>
        <translation>Rezept hinzufügen</translation>
    </message>
    <message>
        <source>To Grocery</source>
        <translation>Zur Einkaufsliste</translation>
    </message>
    <message>
        <source>Delete menu</source>
        <translation>Menü löschen</translation>
    </message>
    <message>
        <source>Remove from menu</source>
        <translation>Aus dem Menü entfernen</translation>
    </message>
    <message>
        <source>No recipes in this menu yet</source>
        <translation>Noch keine Rezepte in diesem Menü</translation>
    </message>
    <message>
        <source>Add some recipes to get started</source>
        <translation>Zum Anfangen Rezepte hinzufügen</translation>
    </message>
    <message>
        <source>Add Recipe to Menu</source>
        <translation>Rezept zum Menü hinzufügen</translation>
    </message>
    <message>
        <source>Add to Grocery List</source>
        <translation>Zur Einkaufsliste hinzufügen</translation>
    </message>
    <message numerus="yes">
        <source>Add %1 ingredients from %n recipes to a grocery list</source>
        <translation>
            <numerusform>%1 Zutaten aus %n Rezept zu einer Einkaufsliste hinzufügen</numerusform>
            <numerusform>%1 Zutaten aus %n Rezepten zu einer Einkaufsliste hinzufügen</numerusform>
        </translation>
    </message>
    <message>
        <source>Create New Menu</source>
        <translation>Neues Menü erstellen</translation>
    </message>
    <message>
        <source>Menu Name</source>
        <translation>Name des Menüs</translation>
    </message>
    <message>
        <source>e.g., Thanksgiving Dinner 2024</source>
        <translation>z. B. Weihnachtsessen 2024</translation>
    </message>
    <message>
        <source>Occasion (optional)</source>
        <translation>Anlass (optional)</translation>
    </message>
    <message>
        <source>e.g., Holiday, Dinner Party, BBQ</source>
        <translation>z. B. Feiertag, Essen mit Gästen, Grillabend</translation>
    </message>
    <message>
        <source>Create Menu</source>
        <translation>Menü erstellen</translation>
    </message>
</context>
<context>
    <name>MethodEditorView</name>
    <message>
        <source>Paragraph</source>
        <translation>Absatz</translation>
    </message>
    <message>
        <source>Heading 1</source>
        <translation>Überschrift 1</translation>
    </message>
    <message>
        <source>Heading 2</source>
        <translation>Überschrift 2</translation>
    </message>
    <message>
        <source>Heading 3</source>
        <translation>Überschrift 3</translation>
    </message>
    <message>
        <source>Toggle bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Toggle italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Toggle bullet list</source>
        <translation>Aufzählung</translation>
    </message>
    <message>
        <source>Toggle ordered list</source>
        <translation>Nummerierte Liste</translation>
    </message>
    <message>
        <source>Toggle blockquote</source>
        <translation>Zitat</translation>
    </message>
    <message>
        <source>Insert horizontal rule</source>
        <translation>Trennlinie einfügen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
</context>
<context>
    <name>MonthGroceryDialog</name>
    <message>
        <source>Add to Grocery List</source>
        <translation>Zur Einkaufsliste hinzufügen</translation>
    </message>
    <message>
        <source>Add %1 ingredients from %2 scheduled recipes to a grocery list</source>
        <translation>%1 Zutaten aus %2 geplanten Rezepten zu einer Einkaufsliste hinzufügen</translation>
    </message>
    <message>
        <source>Recipes to add:</source>
        <translation>Hinzuzufügende Rezepte:</translation>
    </message>
</context>
<context>
    <name>MonthView</name>
    <message>
        <source>Previous month</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Nächster Monat</translation>
    </message>
</context>
<context>
    <name>MoreSheet</name>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
</context>
<context>
    <name>Navigation</name>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Groceries</source>
        <translation>Einkaufsliste</translation>
    </message>
    <message>
        <source>Magazines</source>
        <translation>Magazine</translation>
    </message>
    <message>
        <source>Meal Plans</source>
        <translation>Wochenplan</translation>
    </message>
    <message>
        <source>Plans</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Menus</source>
        <translation>Menüs</translation>
    </message>
    <message>
        <source>Recipes</source>
        <translation>Rezepte</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>RatingControl</name>
    <message>
        <source>Rating</source>
        <translation>Bewertung</translation>
    </message>
</context>
<context>
    <name>ReaderCover</name>
    <message numerus="yes">
        <source>%n Recipe</source>
        <translation>
            <numerusform>%n Rezept</numerusform>
            <numerusform>%n Rezepte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Recipes</source>
        <translation>
            <numerusform>%n Rezept</numerusform>
            <numerusform>%n Rezepte</numerusform>
        </translation>
    </message>
    <message>
        <source>Start Reading</source>
        <translation>Lesen beginnen</translation>
    </message>
    <message>
        <source>Swipe to navigate</source>
        <translation>Zum Blättern wischen</translation>
    </message>
    <message>
        <source>Delete Magazine</source>
        <translation>Magazin löschen</translation>
    </message>
</context>
<context>
    <name>ReaderRecipePage</name>
    <message>
        <source>Add to grocery list</source>
        <translation>Zur Einkaufsliste hinzufügen</translation>
    </message>
    <message>
        <source>Schedule meal</source>
        <translation>Mahlzeit einplanen</translation>
    </message>
    <message>
        <source>Ingredients</source>
        <translation>Zutaten</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Zubereitung</translation>
    </message>
</context>
<context>
    <name>RecipeBody</name>
    <message>
        <source>Recipe Title</source>
        <translation>Rezepttitel</translation>
    </message>
    <message>
        <source>Add a description...</source>
        <translation>Beschreibung hinzufügen...</translation>
    </message>
    <message>
        <source>Prep &amp; Cook Times</source>
        <translation>Vorbereitungs- und Kochzeiten</translation>
    </message>
    <message>
        <source>Servings</source>
        <translation>Portionen</translation>
    </message>
    <message>
        <source>e.g. 4</source>
        <translation>z. B. 4</translation>
    </message>
    <message>
        <source>Prep Time</source>
        <translation>Vorbereitungszeit</translation>
    </message>
    <message>
        <source>e.g. 15 mins</source>
        <translation>z. B. 15 Min.</translation>
    </message>
    <message>
        <source>Cook Time</source>
        <translation>Kochzeit</translation>
    </message>
    <message>
        <source>e.g. 30 mins</source>
        <translation>z. B. 30 Min.</translation>
    </message>
    <message>
        <source>Total Time</source>
        <translation>Gesamtzeit</translation>
    </message>
    <message>
        <source>e.g. 45 mins</source>
        <translation>z. B. 45 Min.</translation>
    </message>
    <message>
        <source>Source &amp; Tags</source>
        <translation>Quelle und Tags</translation>
    </message>
    <message>
        <source>Source URL</source>
        <translation>Quell-URL</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tags</translation>
    </message>
    <message>
        <source>Ingredients</source>
        <translation>Zutaten</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Zubereitung</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Tips, changes, how it keeps...</source>
        <translation>Tipps, Änderungen, Haltbarkeit...</translation>
    </message>
    <message>
        <source>Nutrition</source>
        <translation>Nährwerte</translation>
    </message>
    <message>
        <source>e.g. Calories: 320</source>
        <translation>z. B. Kalorien: 320</translation>
    </message>
    <message>
        <source>Add Notes</source>
        <translation>Notizen hinzufügen</translation>
    </message>
    <message>
        <source>Add Nutrition</source>
        <translation>Nährwerte hinzufügen</translation>
    </message>
</context>
<context>
    <name>RecipeExport</name>
    <message>
        <source>Prep: %1</source>
        <translation>Vorbereitung: %1</translation>
    </message>
    <message>
        <source>Cook: %1</source>
        <translation>Kochen: %1</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Gesamt: %1</translation>
    </message>
    <message>
        <source>Servings: %1</source>
        <translation>Portionen: %1</translation>
    </message>
    <message>
        <source>Ingredients</source>
        <translation>Zutaten</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Zubereitung</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Nutrition</source>
        <translation>Nährwerte</translation>
    </message>
    <message>
        <source>Source: %1</source>
        <translation>Quelle: %1</translation>
    </message>
    <message>
        <source>Prep Time: %1</source>
        <translation>Vorbereitungszeit: %1</translation>
    </message>
    <message>
        <source>Cook Time: %1</source>
        <translation>Kochzeit: %1</translation>
    </message>
    <message>
        <source>Total Time: %1</source>
        <translation>Gesamtzeit: %1</translation>
    </message>
    <message>
        <source>Ingredients:</source>
        <translation>Zutaten:</translation>
    </message>
    <message>
        <source>Method:</source>
        <translation>Zubereitung:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notizen:</translation>
    </message>
    <message>
        <source>Nutrition:</source>
        <translation>Nährwerte:</translation>
    </message>
</context>
<context>
    <name>RecipeExporter</name>
    <message>
        <source>The recipes could not be read</source>
        <translation>Die Rezepte konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>Recipes (%1)</source>
        <translation>Rezepte (%1)</translation>
    </message>
    <message>
        <source>Could not compress the recipe &quot;%1&quot;</source>
        <translation>Das Rezept „%1“ konnte nicht komprimiert werden</translation>
    </message>
    <message>
        <source>None of the chosen recipes exist</source>
        <translation>Keines der gewählten Rezepte ist vorhanden</translation>
    </message>
</context>
<context>
    <name>RecipeOperations</name>
    <message>
        <source>Failed to create recipe</source>
        <translation>Rezept konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>Invalid recipe tag data</source>
        <translation>Ungültige Tag-Daten</translation>
    </message>
    <message>
        <source>Failed to create recipe tag</source>
        <translation>Tag konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>Invalid image data</source>
        <translation>Ungültige Bilddaten</translation>
    </message>
    <message>
        <source>Failed to create image</source>
        <translation>Bild konnte nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>RecipePanel</name>
    <message>
        <source>Edit Recipe</source>
        <translation>Rezept bearbeiten</translation>
    </message>
    <message>
        <source>Cook</source>
        <translation>Kochen</translation>
    </message>
    <message>
        <source>Add to grocery list</source>
        <translation>Zur Einkaufsliste hinzufügen</translation>
    </message>
    <message>
        <source>Schedule on meal plan</source>
        <translation>In den Wochenplan eintragen</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Weitere Optionen</translation>
    </message>
    <message>
        <source>Add to Grocery List</source>
        <translation>Zur Einkaufsliste hinzufügen</translation>
    </message>
    <message>
        <source>Schedule on Meal Plan</source>
        <translation>In den Wochenplan eintragen</translation>
    </message>
    <message>
        <source>Print Recipe</source>
        <translation>Rezept drucken</translation>
    </message>
    <message>
        <source>Copy as Text</source>
        <translation>Als Text kopieren</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportieren...</translation>
    </message>
    <message>
        <source>Delete Recipe</source>
        <translation>Rezept löschen</translation>
    </message>
    <message>
        <source>In “%1”</source>
        <translation>In „%1“</translation>
    </message>
    <message>
        <source>Save to My Recipes</source>
        <translation>In meinen Rezepten speichern</translation>
    </message>
</context>
<context>
    <name>RecipePicker</name>
    <message>
        <source>Add Recipe to Meal Plan</source>
        <translation>Rezept zum Wochenplan hinzufügen</translation>
    </message>
    <message>
        <source>Search and select a recipe to add to your meal plan</source>
        <translation>Rezept suchen und zum Wochenplan hinzufügen</translation>
    </message>
    <message>
        <source>Search recipes...</source>
        <translation>Rezepte suchen …</translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation>Filter zurücksetzen</translation>
    </message>
    <message>
        <source>High Rated</source>
        <translation>Gut bewertet</translation>
    </message>
    <message>
        <source>Quick Meals</source>
        <translation>Schnelle Gerichte</translation>
    </message>
    <message>
        <source>Tags (%1)</source>
        <translation>Schlagwörter (%1)</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Schlagwörter</translation>
    </message>
    <message>
        <source>Search tags...</source>
        <translation>Schlagwörter suchen …</translation>
    </message>
    <message>
        <source>No tags found.</source>
        <translation>Keine Schlagwörter gefunden.</translation>
    </message>
    <message>
        <source>1 recipe</source>
        <translation>1 Rezept</translation>
    </message>
    <message>
        <source>%1 recipes</source>
        <translation>%1 Rezepte</translation>
    </message>
    <message>
        <source>No recipes found</source>
        <translation>Keine Rezepte gefunden</translation>
    </message>
    <message>
        <source>Loading recipes...</source>
        <translation>Rezepte werden geladen …</translation>
    </message>
</context>
<context>
    <name>ScannerDialog</name>
    <message>
        <source>Scan QR Code</source>
        <translation>QR-Code scannen</translation>
    </message>
    <message>
        <source>Point your camera at a Pantrel sync QR code to sync your data.</source>
        <translation>Richten Sie die Kamera auf einen Pantrel-Sync-QR-Code, um Ihre Daten zu synchronisieren.</translation>
    </message>
    <message>
        <source>Starting camera...</source>
        <translation>Kamera wird gestartet …</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Open Image...</source>
        <translation>Bild öffnen …</translation>
    </message>
    <message>
        <source>Paste Image</source>
        <translation>Bild einfügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ScheduleMealDialog</name>
    <message>
        <source>Schedule on Meal Plan</source>
        <translation>Im Wochenplan einplanen</translation>
    </message>
    <message>
        <source>Add “%1” to your meal plan</source>
        <translation>„%1“ zum Wochenplan hinzufügen</translation>
    </message>
    <message>
        <source>Meal Type</source>
        <translation>Mahlzeit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Einplanen</translation>
    </message>
</context>
<context>
    <name>SearchableListPopup</name>
    <message>
        <source>Search...</source>
        <translation>Suchen …</translation>
    </message>
    <message>
        <source>No results.</source>
        <translation>Keine Treffer.</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Manage your sync settings and data</source>
        <translation>Synchronisierung und Daten verwalten</translation>
    </message>
    <message>
        <source>Sync Devices</source>
        <translation>Geräte synchronisieren</translation>
    </message>
    <message>
        <source>Scan this QR code on another device to sync your recipes, or scan a code from another device to sync here.</source>
        <translation>Scannen Sie diesen QR-Code auf einem anderen Gerät, um Ihre Rezepte zu synchronisieren, oder scannen Sie hier den Code eines anderen Geräts.</translation>
    </message>
    <message>
        <source>Scan QR Code from Another Device</source>
        <translation>QR-Code eines anderen Geräts scannen</translation>
    </message>
    <message>
        <source>Show My Sync Code</source>
        <translation>Meinen Sync-Code anzeigen</translation>
    </message>
    <message>
        <source>Sync QR code</source>
        <translation>Sync-QR-Code</translation>
    </message>
    <message>
        <source>Sync Link</source>
        <translation>Sync-Link</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Link kopieren</translation>
    </message>
    <message>
        <source>Share this link or QR code to sync another device.</source>
        <translation>Teilen Sie diesen Link oder QR-Code, um ein weiteres Gerät zu synchronisieren.</translation>
    </message>
    <message>
        <source>Show Mnemonic</source>
        <translation>Wiederherstellungsphrase anzeigen</translation>
    </message>
    <message>
        <source>Copy mnemonic</source>
        <translation>Phrase kopieren</translation>
    </message>
    <message>
        <source>Keep this phrase secret. Anyone with it can access your data.</source>
        <translation>Halten Sie diese Phrase geheim. Wer sie kennt, hat Zugriff auf Ihre Daten.</translation>
    </message>
    <message>
        <source>Enter Mnemonic Manually</source>
        <translation>Phrase manuell eingeben</translation>
    </message>
    <message>
        <source>Enter mnemonic phrase...</source>
        <translation>Wiederherstellungsphrase eingeben …</translation>
    </message>
    <message>
        <source>Sync with this Mnemonic</source>
        <translation>Mit dieser Phrase synchronisieren</translation>
    </message>
    <message>
        <source>Relay Server</source>
        <translation>Relay-Server</translation>
    </message>
    <message>
        <source>Configure which sync relay to connect to. Leave blank to use the default.</source>
        <translation>Legt fest, mit welchem Sync-Relay verbunden wird. Leer lassen für den Standard.</translation>
    </message>
    <message>
        <source>Relay URL</source>
        <translation>Relay-URL</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Token</translation>
    </message>
    <message>
        <source>Optional auth token</source>
        <translation>Optionales Zugriffstoken</translation>
    </message>
    <message>
        <source>Save &amp; Reconnect</source>
        <translation>Speichern und neu verbinden</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Voreinstellungen</translation>
    </message>
    <message>
        <source>Customize how recipes are displayed</source>
        <translation>Anzeige der Rezepte anpassen</translation>
    </message>
    <message>
        <source>Measurement Units</source>
        <translation>Maßeinheiten</translation>
    </message>
    <message>
        <source>Convert ingredient quantities when viewing recipes</source>
        <translation>Zutatenmengen beim Anzeigen von Rezepten umrechnen</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metrisch</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Imperial</translation>
    </message>
    <message>
        <source>Inline Ingredient Quantities</source>
        <translation>Mengen im Text anzeigen</translation>
    </message>
    <message>
        <source>Show quantities from the ingredient list on highlighted ingredients in cooking mode steps</source>
        <translation>Im Kochmodus die Mengen aus der Zutatenliste bei hervorgehobenen Zutaten in den Schritten anzeigen</translation>
    </message>
    <message>
        <source>Import Ratings</source>
        <translation>Bewertungen importieren</translation>
    </message>
    <message>
        <source>Include ratings when importing recipes from the web or Paprika</source>
        <translation>Beim Import aus dem Web oder aus Paprika die Bewertungen übernehmen</translation>
    </message>
    <message>
        <source>Trim &quot;Recipe&quot; from Names</source>
        <translation>„Recipe“ aus Namen entfernen</translation>
    </message>
    <message>
        <source>Automatically remove &quot;Recipe&quot; from the beginning or end of imported recipe names</source>
        <translation>Das Wort „Recipe“ am Anfang oder Ende importierter Rezeptnamen automatisch entfernen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>The language of the interface, dates and ingredient lines on this device</source>
        <translation>Sprache der Oberfläche, der Datumsangaben und der Zutatenzeilen auf diesem Gerät</translation>
    </message>
    <message>
        <source>The new language shows after Pantrel restarts.</source>
        <translation>Die neue Sprache wird nach einem Neustart von Pantrel angezeigt.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Jetzt neu starten</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorien</translation>
    </message>
    <message>
        <source>Organize recipes into categories and subcategories</source>
        <translation>Rezepte in Kategorien und Unterkategorien ordnen</translation>
    </message>
    <message>
        <source>No categories yet. Create your first one below.</source>
        <translation>Noch keine Kategorien. Legen Sie unten die erste an.</translation>
    </message>
    <message>
        <source>Delete category %1</source>
        <translation>Kategorie %1 löschen</translation>
    </message>
    <message>
        <source>Category name...</source>
        <translation>Name der Kategorie …</translation>
    </message>
    <message>
        <source>Parent category (optional)</source>
        <translation>Übergeordnete Kategorie (optional)</translation>
    </message>
    <message>
        <source>Add category</source>
        <translation>Kategorie hinzufügen</translation>
    </message>
    <message>
        <source>Import Recipes</source>
        <translation>Rezepte importieren</translation>
    </message>
    <message>
        <source>Import recipes from other apps or websites</source>
        <translation>Rezepte aus anderen Apps oder von Websites importieren</translation>
    </message>
    <message>
        <source>Fix Image Sync</source>
        <translation>Bildsynchronisierung reparieren</translation>
    </message>
    <message>
        <source>Recompress oversized images so they sync between devices. Images over ~4MB can exceed the relay&apos;s message limit and fail to sync.</source>
        <translation>Zu große Bilder neu komprimieren, damit sie zwischen Geräten synchronisiert werden. Bilder über ca. 4 MB können das Nachrichtenlimit des Relays überschreiten und werden dann nicht synchronisiert.</translation>
    </message>
    <message>
        <source>Optimize Images for Sync</source>
        <translation>Bilder für die Synchronisierung optimieren</translation>
    </message>
    <message>
        <source>Danger Zone</source>
        <translation>Gefahrenbereich</translation>
    </message>
    <message>
        <source>Actions that will remove access to your current data</source>
        <translation>Aktionen, die den Zugriff auf Ihre aktuellen Daten entfernen</translation>
    </message>
    <message>
        <source>Start Fresh</source>
        <translation>Neu beginnen</translation>
    </message>
    <message>
        <source>Confirm Sync</source>
        <translation>Synchronisierung bestätigen</translation>
    </message>
    <message>
        <source>This will replace your current data with data from the synced device. This action cannot be undone.</source>
        <translation>Ihre aktuellen Daten werden durch die Daten des synchronisierten Geräts ersetzt. Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Jetzt synchronisieren</translation>
    </message>
    <message>
        <source>Start with a new account?</source>
        <translation>Mit einem neuen Konto beginnen?</translation>
    </message>
    <message>
        <source>This will generate a new sync code and create a fresh account. You will lose access to your current recipes, meal plans, and grocery lists on this device. If you have your current sync code saved, you can restore access later.</source>
        <translation>Es wird ein neuer Sync-Code erzeugt und ein neues Konto angelegt. Auf diesem Gerät verlieren Sie den Zugriff auf Ihre aktuellen Rezepte, Wochenpläne und Einkaufslisten. Wenn Sie Ihren aktuellen Sync-Code gespeichert haben, können Sie den Zugriff später wiederherstellen.</translation>
    </message>
    <message>
        <source>Syncing your data...</source>
        <translation>Ihre Daten werden synchronisiert …</translation>
    </message>
    <message>
        <source>Please don&apos;t close the app</source>
        <translation>Bitte die App nicht schließen</translation>
    </message>
    <message>
        <source>Household</source>
        <translation>Haushalt</translation>
    </message>
    <message>
        <source>Share grocery lists and meal plans with the people you live with. Your own recipes stay yours.</source>
        <translation>Teilen Sie Einkaufslisten und Wochenpläne mit den Menschen, mit denen Sie zusammenleben. Ihre eigenen Rezepte bleiben Ihre.</translation>
    </message>
</context>
<context>
    <name>SettingsRules</name>
    <message>
        <source>Scanner element not found</source>
        <translation>Scanner-Element nicht gefunden</translation>
    </message>
    <message>
        <source>Camera permission denied. Please allow camera access.</source>
        <translation>Kamerazugriff verweigert. Bitte den Zugriff auf die Kamera erlauben.</translation>
    </message>
    <message>
        <source>No camera found. Please use a device with a camera.</source>
        <translation>Keine Kamera gefunden. Bitte ein Gerät mit Kamera verwenden.</translation>
    </message>
    <message>
        <source>Failed to start camera</source>
        <translation>Kamera konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>All images are already optimized for sync.</source>
        <translation>Alle Bilder sind bereits für die Synchronisierung optimiert.</translation>
    </message>
    <message>
        <source>Recompressed 1 image.</source>
        <translation>1 Bild neu komprimiert.</translation>
    </message>
    <message>
        <source>Recompressed %1 images.</source>
        <translation>%1 Bilder neu komprimiert.</translation>
    </message>
    <message>
        <source> %1 failed.</source>
        <translation> %1 fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>SharedMark</name>
    <message>
        <source>Shared in %1</source>
        <translation>Geteilt in %1</translation>
    </message>
    <message>
        <source>Shared · %1</source>
        <translation>Geteilt · %1</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Your personal recipe book</source>
        <translation>Ihr persönliches Rezeptbuch</translation>
    </message>
    <message>
        <source>Add Recipe</source>
        <translation>Rezept hinzufügen</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorien</translation>
    </message>
</context>
<context>
    <name>SourceControl</name>
    <message>
        <source>Add source URL...</source>
        <translation>Quell-URL hinzufügen...</translation>
    </message>
    <message>
        <source>Edit source URL</source>
        <translation>Quell-URL bearbeiten</translation>
    </message>
    <message>
        <source>Open source URL</source>
        <translation>Quell-URL öffnen</translation>
    </message>
</context>
<context>
    <name>SpaceCard</name>
    <message>
        <source>Invite...</source>
        <translation>Einladen...</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Verlassen</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <translation>%1 (Sie)</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
</context>
<context>
    <name>TagChip</name>
    <message>
        <source>Remove tag %1</source>
        <translation>Schlagwort %1 entfernen</translation>
    </message>
</context>
<context>
    <name>TagControl</name>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Type tag...</source>
        <translation>Tag eingeben...</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>TimerChip</name>
    <message>
        <source>Pause timer</source>
        <translation>Timer anhalten</translation>
    </message>
    <message>
        <source>Resume timer</source>
        <translation>Timer fortsetzen</translation>
    </message>
    <message>
        <source>Reset timer</source>
        <translation>Timer zurücksetzen</translation>
    </message>
    <message>
        <source>Dismiss timer</source>
        <translation>Timer schließen</translation>
    </message>
</context>
<context>
    <name>UpdateBanner</name>
    <message>
        <source>Version %1 is available</source>
        <translation>Version %1 ist verfügbar</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Update wird heruntergeladen …</translation>
    </message>
    <message>
        <source>Update ready — restarting...</source>
        <translation>Update bereit – Neustart …</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>UrlImportDialog</name>
    <message>
        <source>Import from URL</source>
        <translation>Von URL importieren</translation>
    </message>
    <message>
        <source>Paste a recipe URL and we&apos;ll extract the recipe automatically.</source>
        <translation>Rezept-URL einfügen – das Rezept wird automatisch übernommen.</translation>
    </message>
    <message>
        <source>https://example.com/recipes/lemon-tart</source>
        <translation>https://example.com/rezepte/zitronentarte</translation>
    </message>
    <message>
        <source>Recipe URL</source>
        <translation>Rezept-URL</translation>
    </message>
    <message>
        <source>Fetching and parsing recipe...</source>
        <translation>Rezept wird abgerufen und gelesen...</translation>
    </message>
    <message>
        <source>Recipe Imported</source>
        <translation>Rezept importiert</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>Import fehlgeschlagen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Import Another</source>
        <translation>Weiteres importieren</translation>
    </message>
    <message>
        <source>Open Recipe</source>
        <translation>Rezept öffnen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
</context>
<context>
    <name>WeekView</name>
    <message>
        <source>Previous week</source>
        <translation>Vorherige Woche</translation>
    </message>
    <message>
        <source>Next week</source>
        <translation>Nächste Woche</translation>
    </message>
    <message>
        <source>Add meal</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>No meals</source>
        <translation>Keine Mahlzeiten</translation>
    </message>
    <message>
        <source>Delete meal</source>
        <translation>Mahlzeit löschen</translation>
    </message>
</context>
<context>
    <name>pantrel::households</name>
    <message>
        <source>This invite has already been used. Ask for a new one.</source>
        <translation>Diese Einladung wurde bereits verwendet. Bitten Sie um eine neue.</translation>
    </message>
    <message>
        <source>This invite is no longer valid. Ask for a new one.</source>
        <translation>Diese Einladung ist nicht mehr gültig. Bitten Sie um eine neue.</translation>
    </message>
    <message>
        <source>You were removed from this space.</source>
        <translation>Sie wurden aus diesem Bereich entfernt.</translation>
    </message>
</context>
<context>
    <name>pantrel::households::Done</name>
    <message>
        <source>The store is not open.</source>
        <translation>Der Datenspeicher ist nicht geöffnet.</translation>
    </message>
</context>
<context>
    <name>pantrel::households::HouseholdController</name>
    <message>
        <source>No invite found in this QR code.</source>
        <translation>In diesem QR-Code wurde keine Einladung gefunden.</translation>
    </message>
    <message>
        <source>Joining…</source>
        <translation>Beitritt läuft…</translation>
    </message>
    <message>
        <source>You left this space.</source>
        <translation>Sie haben diesen Bereich verlassen.</translation>
    </message>
    <message>
        <source>You were removed from this space.</source>
        <translation>Sie wurden aus diesem Bereich entfernt.</translation>
    </message>
    <message>
        <source>The invite was refused.</source>
        <translation>Die Einladung wurde abgelehnt.</translation>
    </message>
    <message>
        <source>someone</source>
        <translation>jemand</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>Kopieren fehlgeschlagen</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>In die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>No QR code image on the clipboard.</source>
        <translation>Kein QR-Code-Bild in der Zwischenablage.</translation>
    </message>
</context>
<context>
    <name>pantrel::households::HouseholdSpaces</name>
    <message>
        <source>Give the space a name of up to 200 characters.</source>
        <translation>Geben Sie dem Bereich einen Namen mit höchstens 200 Zeichen.</translation>
    </message>
    <message>
        <source>Give your name of up to 200 characters.</source>
        <translation>Geben Sie einen Namen mit höchstens 200 Zeichen an.</translation>
    </message>
    <message>
        <source>This device is not a member of that space.</source>
        <translation>Dieses Gerät ist kein Mitglied dieses Bereichs.</translation>
    </message>
    <message>
        <source>An invite lasts from 1 hour to 1 year.</source>
        <translation>Eine Einladung gilt zwischen 1 Stunde und 1 Jahr.</translation>
    </message>
    <message>
        <source>This space cannot be shared by a link.</source>
        <translation>Dieser Bereich kann nicht per Link geteilt werden.</translation>
    </message>
    <message>
        <source>You are already in this space.</source>
        <translation>Sie sind bereits in diesem Bereich.</translation>
    </message>
    <message>
        <source>To go, leave the space instead.</source>
        <translation>Um zu gehen, verlassen Sie stattdessen den Bereich.</translation>
    </message>
    <message>
        <source>That person is not a member of this space.</source>
        <translation>Diese Person ist kein Mitglied dieses Bereichs.</translation>
    </message>
    <message>
        <source>Leave the space first.</source>
        <translation>Verlassen Sie zuerst den Bereich.</translation>
    </message>
    <message>
        <source>This invite has expired. Ask for a new one.</source>
        <translation>Diese Einladung ist abgelaufen. Bitten Sie um eine neue.</translation>
    </message>
</context>
<context>
    <name>pantrel::import::FileImportModel</name>
    <message>
        <source>%1 of %2 recipes</source>
        <translation>%1 von %2 Rezepten</translation>
    </message>
    <message>
        <source>Extracting recipes...</source>
        <translation>Rezepte werden entpackt...</translation>
    </message>
    <message>
        <source>Importing recipes...</source>
        <translation>Rezepte werden importiert...</translation>
    </message>
    <message>
        <source>Import Recipes</source>
        <translation>Rezepte importieren</translation>
    </message>
    <message>
        <source>Unsupported file type. Supported formats: %1</source>
        <translation>Nicht unterstützter Dateityp. Unterstützte Formate: %1</translation>
    </message>
    <message>
        <source>not a local file</source>
        <translation>keine lokale Datei</translation>
    </message>
    <message>
        <source>Failed to read file: %1</source>
        <translation>Datei konnte nicht gelesen werden: %1</translation>
    </message>
</context>
<context>
    <name>pantrel::import::ImportPageModel</name>
    <message>
        <source>Could not extract a recipe from %1</source>
        <translation>Aus %1 konnte kein Rezept gelesen werden</translation>
    </message>
    <message>
        <source>No recipe data received. Make sure the Pantrel extension is installed.</source>
        <translation>Keine Rezeptdaten empfangen. Ist die Pantrel-Erweiterung installiert?</translation>
    </message>
    <message>
        <source>Failed to save the recipe.</source>
        <translation>Das Rezept konnte nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>pantrel::import::UrlImportModel</name>
    <message>
        <source>Could not extract a recipe from this page. Make sure the URL points to a recipe.</source>
        <translation>Auf dieser Seite wurde kein Rezept gefunden. Führt die URL zu einem Rezept?</translation>
    </message>
    <message>
        <source>Failed to save the recipe.</source>
        <translation>Das Rezept konnte nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>pantrel::planning::MealPlanController</name>
    <message>
        <source>Mine</source>
        <translation>Meiner</translation>
    </message>
</context>
<context>
    <name>pantrel::recipes::CategoryStore</name>
    <message>
        <source>Failed to create category</source>
        <translation>Kategorie konnte nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>pantrel::recipes::ExportController</name>
    <message>
        <source>Pantrel recipes</source>
        <translation>Pantrel-Rezepte</translation>
    </message>
    <message>
        <source>Export Recipe</source>
        <translation>Rezept exportieren</translation>
    </message>
    <message numerus="yes">
        <source>Export %n Recipes</source>
        <translation>
            <numerusform>%n Rezept exportieren</numerusform>
            <numerusform>%n Rezepte exportieren</numerusform>
        </translation>
    </message>
    <message>
        <source>Paprika archive (*.paprikarecipes)</source>
        <translation>Paprika-Archiv (*.paprikarecipes)</translation>
    </message>
    <message>
        <source>Web page (*.html)</source>
        <translation>Webseite (*.html)</translation>
    </message>
    <message>
        <source>Exported 1 recipe</source>
        <translation>1 Rezept exportiert</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n recipes</source>
        <translation>
            <numerusform>%n Rezept exportiert</numerusform>
            <numerusform>%n Rezepte exportiert</numerusform>
        </translation>
    </message>
    <message>
        <source>Export cancelled</source>
        <translation>Export abgebrochen</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <translation>Export fehlgeschlagen: %1</translation>
    </message>
</context>
<context>
    <name>pantrel::recipes::KeepAwake</name>
    <message>
        <source>Cooking mode is open</source>
        <translation>Kochmodus ist geöffnet</translation>
    </message>
</context>
<context>
    <name>pantrel::recipes::MethodEditor</name>
    <message>
        <source>Heading %1</source>
        <translation>Überschrift %1</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Absatz</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>pantrel::recipes::RecipeEditorModel</name>
    <message>
        <source>Failed to upload image. The file may be too large or in an unsupported format.</source>
        <translation>Das Bild konnte nicht hochgeladen werden. Die Datei ist vielleicht zu groß oder hat ein nicht unterstütztes Format.</translation>
    </message>
    <message>
        <source>Recipe copied to clipboard</source>
        <translation>Rezept in die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>Print Recipe</source>
        <translation>Rezept drucken</translation>
    </message>
    <message>
        <source>Could not save the recipe</source>
        <translation>Das Rezept konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Saved to your recipes</source>
        <translation>In Ihren Rezepten gespeichert</translation>
    </message>
</context>
<context>
    <name>pantrel::settings::SettingsController</name>
    <message>
        <source>Invalid QR code. Please scan a valid Pantrel sync code.</source>
        <translation>Ungültiger QR-Code. Bitte einen gültigen Pantrel-Sync-Code scannen.</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>Kopieren fehlgeschlagen</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>In die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>metric</source>
        <translation>metrisch</translation>
    </message>
    <message>
        <source>imperial</source>
        <translation>imperial</translation>
    </message>
    <message>
        <source>Units set to %1</source>
        <translation>Maßeinheiten: %1</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>Relay settings saved. Reloading...</source>
        <translation>Relay-Einstellungen gespeichert. Wird neu geladen …</translation>
    </message>
    <message>
        <source>No parent (top level)</source>
        <translation>Keine übergeordnete (oberste Ebene)</translation>
    </message>
    <message>
        <source>Category &quot;%1&quot; created</source>
        <translation>Kategorie „%1“ erstellt</translation>
    </message>
    <message>
        <source>Scanning images...</source>
        <translation>Bilder werden geprüft …</translation>
    </message>
    <message>
        <source>Compressing %1/%2...</source>
        <translation>Komprimiere %1/%2 …</translation>
    </message>
    <message>
        <source>Failed to recompress images.</source>
        <translation>Bilder konnten nicht neu komprimiert werden.</translation>
    </message>
    <message>
        <source>No QR code image on the clipboard.</source>
        <translation>Kein QR-Code-Bild in der Zwischenablage.</translation>
    </message>
</context>
</TS>
