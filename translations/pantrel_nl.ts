<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AddToGroceryListDialog</name>
    <message>
        <source>Add to Grocery List</source>
        <translation>Aan boodschappenlijst toevoegen</translation>
    </message>
    <message numerus="yes">
        <source>Add %n ingredients from &quot;%1&quot; to a grocery list</source>
        <translation>
            <numerusform>%n ingrediënt uit “%1” aan een boodschappenlijst toevoegen</numerusform>
            <numerusform>%n ingrediënten uit “%1” aan een boodschappenlijst toevoegen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AdvancedFilters</name>
    <message>
        <source>Max Cook Time</source>
        <translation>Max. kooktijd</translation>
    </message>
    <message>
        <source>15m</source>
        <translation>15m</translation>
    </message>
    <message>
        <source>30m</source>
        <translation>30m</translation>
    </message>
    <message>
        <source>1h</source>
        <translation>1u</translation>
    </message>
    <message>
        <source>2h+</source>
        <translation>2u+</translation>
    </message>
    <message>
        <source>Minimum Rating</source>
        <translation>Minimale beoordeling</translation>
    </message>
    <message>
        <source>%1/10</source>
        <translation>%1/10</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Search Ingredients</source>
        <translation>Ingrediënten zoeken</translation>
    </message>
    <message>
        <source>e.g., chicken, garlic...</source>
        <translation>bijv. kip, knoflook…</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tags</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 geselecteerd</translation>
    </message>
    <message>
        <source>Select tags...</source>
        <translation>Tags selecteren…</translation>
    </message>
    <message>
        <source>Search tags...</source>
        <translation>Tags zoeken…</translation>
    </message>
    <message>
        <source>No tags found.</source>
        <translation>Geen tags gevonden.</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alles wissen</translation>
    </message>
</context>
<context>
    <name>Aisles</name>
    <message>
        <source>Produce</source>
        <translation>Groente en fruit</translation>
    </message>
    <message>
        <source>Meat</source>
        <translation>Vlees</translation>
    </message>
    <message>
        <source>Seafood</source>
        <translation>Vis en zeevruchten</translation>
    </message>
    <message>
        <source>Dairy</source>
        <translation>Zuivel</translation>
    </message>
    <message>
        <source>Beverages</source>
        <translation>Dranken</translation>
    </message>
    <message>
        <source>Deli</source>
        <translation>Delicatessen</translation>
    </message>
    <message>
        <source>Snacks</source>
        <translation>Snacks</translation>
    </message>
    <message>
        <source>Cereals</source>
        <translation>Ontbijtgranen</translation>
    </message>
    <message>
        <source>Pasta, Rice and Beans</source>
        <translation>Pasta, rijst en bonen</translation>
    </message>
    <message>
        <source>Canned Veges</source>
        <translation>Groenteconserven</translation>
    </message>
    <message>
        <source>Canned and Jar Goods</source>
        <translation>Blik en pot</translation>
    </message>
    <message>
        <source>International Cuisine</source>
        <translation>Internationale keuken</translation>
    </message>
    <message>
        <source>Sauces and Condiments</source>
        <translation>Sauzen en smaakmakers</translation>
    </message>
    <message>
        <source>Baking Goods</source>
        <translation>Bakproducten</translation>
    </message>
    <message>
        <source>Oils and Dressings</source>
        <translation>Olie en dressings</translation>
    </message>
    <message>
        <source>Spices and Seasonings</source>
        <translation>Kruiden en specerijen</translation>
    </message>
    <message>
        <source>Bakery</source>
        <translation>Bakkerij</translation>
    </message>
    <message>
        <source>Breads</source>
        <translation>Brood</translation>
    </message>
    <message>
        <source>Cleaning Supplies</source>
        <translation>Schoonmaakmiddelen</translation>
    </message>
    <message>
        <source>Home and Garden</source>
        <translation>Huis en tuin</translation>
    </message>
    <message>
        <source>Pet Products</source>
        <translation>Dierenbenodigdheden</translation>
    </message>
    <message>
        <source>Beer, Wine and Spirits</source>
        <translation>Bier, wijn en sterke drank</translation>
    </message>
    <message>
        <source>Health and Beauty</source>
        <translation>Drogisterij</translation>
    </message>
    <message>
        <source>Baby Products</source>
        <translation>Babyproducten</translation>
    </message>
    <message>
        <source>Frozen Foods</source>
        <translation>Diepvries</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Overig</translation>
    </message>
</context>
<context>
    <name>ArchiveImport</name>
    <message>
        <source>Unsupported file type: %1</source>
        <translation>Niet-ondersteund bestandstype: %1</translation>
    </message>
    <message>
        <source>Failed to import: %1</source>
        <translation>Importeren mislukt: %1</translation>
    </message>
</context>
<context>
    <name>AutomaticMagazines</name>
    <message>
        <source>Spring Favorites</source>
        <translation>Lentefavorieten</translation>
    </message>
    <message>
        <source>Fresh, light dishes perfect for the new season</source>
        <translation>Verse, lichte gerechten voor het nieuwe seizoen</translation>
    </message>
    <message>
        <source>Summer Grilling</source>
        <translation>Zomerse barbecue</translation>
    </message>
    <message>
        <source>Fire up the grill with these warm-weather favorites</source>
        <translation>Steek de barbecue aan met deze zomerfavorieten</translation>
    </message>
    <message>
        <source>Fall Comfort</source>
        <translation>Herfstig comfortfood</translation>
    </message>
    <message>
        <source>Warm, cozy dishes for crisp autumn days</source>
        <translation>Warme, knusse gerechten voor frisse herfstdagen</translation>
    </message>
    <message>
        <source>Winter Warmers</source>
        <translation>Winterse hartverwarmers</translation>
    </message>
    <message>
        <source>Hearty meals to warm you from the inside out</source>
        <translation>Stevige maaltijden die je van binnenuit verwarmen</translation>
    </message>
    <message>
        <source>Top Rated</source>
        <translation>Best beoordeeld</translation>
    </message>
    <message>
        <source>Your highest-rated recipes</source>
        <translation>Je best beoordeelde recepten</translation>
    </message>
    <message>
        <source>Quick &amp; Easy</source>
        <translation>Snel &amp; makkelijk</translation>
    </message>
    <message>
        <source>Ready in 30 minutes or less</source>
        <translation>Klaar in 30 minuten of minder</translation>
    </message>
    <message>
        <source>Weekend Projects</source>
        <translation>Weekendprojecten</translation>
    </message>
    <message>
        <source>Take your time with these rewarding recipes</source>
        <translation>Neem de tijd voor deze lonende recepten</translation>
    </message>
    <message numerus="yes">
        <source>%n delicious %1 recipes</source>
        <translation>
            <numerusform>%n heerlijk recept met de tag “%1”</numerusform>
            <numerusform>%n heerlijke recepten met de tag “%1”</numerusform>
        </translation>
    </message>
    <message>
        <source>Hidden Gems</source>
        <translation>Verborgen pareltjes</translation>
    </message>
    <message>
        <source>Underrated recipes worth rediscovering</source>
        <translation>Ondergewaardeerde recepten om opnieuw te ontdekken</translation>
    </message>
    <message>
        <source>Recently Added</source>
        <translation>Recent toegevoegd</translation>
    </message>
    <message>
        <source>Your latest recipe additions</source>
        <translation>Je laatst toegevoegde recepten</translation>
    </message>
</context>
<context>
    <name>BottomBar</name>
    <message>
        <source>More</source>
        <translation>Meer</translation>
    </message>
</context>
<context>
    <name>CalendarHeader</name>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
</context>
<context>
    <name>Chip</name>
    <message>
        <source>Remove %1</source>
        <translation>%1 verwijderen</translation>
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
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>CookingMode</name>
    <message>
        <source>Cooking mode</source>
        <translation>Kookmodus</translation>
    </message>
    <message>
        <source>Exit cooking mode</source>
        <translation>Kookmodus sluiten</translation>
    </message>
    <message>
        <source>Ingredients</source>
        <translation>Ingrediënten</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Stap %1 van %2</translation>
    </message>
    <message>
        <source>No steps found</source>
        <translation>Geen stappen gevonden</translation>
    </message>
    <message>
        <source>This recipe doesn&apos;t have directions yet</source>
        <translation>Dit recept heeft nog geen bereiding</translation>
    </message>
    <message>
        <source>Go to step %1</source>
        <translation>Naar stap %1</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Use arrow keys to navigate</source>
        <translation>Blader met de pijltjestoetsen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
</context>
<context>
    <name>CopyField</name>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
</context>
<context>
    <name>Courses</name>
    <message>
        <source>Appetizer</source>
        <translation>Voorgerecht</translation>
    </message>
    <message>
        <source>Soup</source>
        <translation>Soep</translation>
    </message>
    <message>
        <source>Salad</source>
        <translation>Salade</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Hoofdgerecht</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Bijgerecht</translation>
    </message>
    <message>
        <source>Dessert</source>
        <translation>Dessert</translation>
    </message>
    <message>
        <source>Drink</source>
        <translation>Drankje</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Overig</translation>
    </message>
</context>
<context>
    <name>CreateMagazineDialog</name>
    <message>
        <source>Create Smart Magazine</source>
        <translation>Slim magazine maken</translation>
    </message>
    <message>
        <source>Define search criteria and your magazine will automatically update when new recipes match.</source>
        <translation>Stel zoekcriteria in; je magazine wordt automatisch bijgewerkt zodra nieuwe recepten eraan voldoen.</translation>
    </message>
    <message>
        <source>Magazine Name *</source>
        <translation>Naam van magazine *</translation>
    </message>
    <message>
        <source>e.g., Quick Weeknight Dinners</source>
        <translation>bijv. Snel doordeweeks eten</translation>
    </message>
    <message>
        <source>Search Criteria</source>
        <translation>Zoekcriteria</translation>
    </message>
    <message>
        <source>Text Search</source>
        <translation>Tekst zoeken</translation>
    </message>
    <message>
        <source>Search in titles, ingredients, method...</source>
        <translation>Zoeken in titels, ingrediënten, bereiding…</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tags</translation>
    </message>
    <message>
        <source>Select tags...</source>
        <translation>Tags selecteren…</translation>
    </message>
    <message>
        <source>+%1 more</source>
        <translation>+%1 meer</translation>
    </message>
    <message>
        <source>Search tags...</source>
        <translation>Tags zoeken…</translation>
    </message>
    <message>
        <source>No tags found.</source>
        <translation>Geen tags gevonden.</translation>
    </message>
    <message>
        <source>Minimum Rating: %1/10</source>
        <translation>Minimale beoordeling: %1/10</translation>
    </message>
    <message>
        <source>Minimum Rating: Any</source>
        <translation>Minimale beoordeling: alle</translation>
    </message>
    <message>
        <source>Maximum Cook Time</source>
        <translation>Maximale kooktijd</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>Onbeperkt</translation>
    </message>
    <message>
        <source>15 minutes or less</source>
        <translation>15 minuten of minder</translation>
    </message>
    <message>
        <source>30 minutes or less</source>
        <translation>30 minuten of minder</translation>
    </message>
    <message>
        <source>45 minutes or less</source>
        <translation>45 minuten of minder</translation>
    </message>
    <message>
        <source>1 hour or less</source>
        <translation>1 uur of minder</translation>
    </message>
    <message>
        <source>1.5 hours or less</source>
        <translation>1,5 uur of minder</translation>
    </message>
    <message>
        <source>2 hours or less</source>
        <translation>2 uur of minder</translation>
    </message>
    <message>
        <source>Matching Recipes</source>
        <translation>Passende recepten</translation>
    </message>
    <message numerus="yes">
        <source>%n recipes</source>
        <translation>
            <numerusform>%n recept</numerusform>
            <numerusform>%n recepten</numerusform>
        </translation>
    </message>
    <message>
        <source>Set search criteria to see matching recipes</source>
        <translation>Stel zoekcriteria in om passende recepten te zien</translation>
    </message>
    <message>
        <source>No recipes match your criteria
Try adjusting your search</source>
        <translation>Geen recepten voldoen aan je criteria
Pas je zoekopdracht aan</translation>
    </message>
    <message numerus="yes">
        <source>+%n more recipes</source>
        <translation>
            <numerusform>+%n recept meer</numerusform>
            <numerusform>+%n recepten meer</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>DatePickerCalendar</name>
    <message>
        <source>Previous month</source>
        <translation>Vorige maand</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Volgende maand</translation>
    </message>
</context>
<context>
    <name>DayCell</name>
    <message>
        <source>Add meal</source>
        <translation>Maaltijd toevoegen</translation>
    </message>
    <message>
        <source>+%1 more</source>
        <translation>+%1 meer</translation>
    </message>
</context>
<context>
    <name>DayDetailSheet</name>
    <message>
        <source>Day detail</source>
        <translation>Dagoverzicht</translation>
    </message>
    <message>
        <source>No meals planned</source>
        <translation>Geen maaltijden gepland</translation>
    </message>
    <message>
        <source>Add a recipe to get started</source>
        <translation>Voeg een recept toe om te beginnen</translation>
    </message>
    <message>
        <source>Add Recipe</source>
        <translation>Recept toevoegen</translation>
    </message>
</context>
<context>
    <name>EmptyLibrary</name>
    <message>
        <source>No matching recipes</source>
        <translation>Geen passende recepten</translation>
    </message>
    <message>
        <source>No recipes yet</source>
        <translation>Nog geen recepten</translation>
    </message>
    <message>
        <source>Try adjusting your search or filters to find what you&apos;re looking for</source>
        <translation>Pas je zoekopdracht of filters aan om te vinden wat je zoekt</translation>
    </message>
    <message>
        <source>Get started by adding your first recipe or importing from another app</source>
        <translation>Voeg je eerste recept toe of importeer recepten uit een andere app</translation>
    </message>
    <message>
        <source>Clear Filters</source>
        <translation>Filters wissen</translation>
    </message>
    <message>
        <source>Import from URL</source>
        <translation>Importeren via URL</translation>
    </message>
    <message>
        <source>Import File</source>
        <translation>Bestand importeren</translation>
    </message>
    <message>
        <source>Add Recipe</source>
        <translation>Recept toevoegen</translation>
    </message>
</context>
<context>
    <name>ErrorPanel</name>
    <message>
        <source>Something went wrong</source>
        <translation>Er is iets misgegaan</translation>
    </message>
    <message>
        <source>An unexpected error occurred. Please try again.</source>
        <translation>Er is een onverwachte fout opgetreden. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>Naar startpagina</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Opnieuw proberen</translation>
    </message>
</context>
<context>
    <name>ExportProgressDialog</name>
    <message>
        <source>Exporting Recipes</source>
        <translation>Recepten exporteren</translation>
    </message>
    <message>
        <source>%1 of %2 recipes written</source>
        <translation>%1 van %2 recepten geschreven</translation>
    </message>
    <message>
        <source>Reading recipes...</source>
        <translation>Recepten lezen…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>FileImportDialog</name>
    <message>
        <source>Import Recipes</source>
        <translation>Recepten importeren</translation>
    </message>
    <message>
        <source>Import your recipes from Paprika or other supported apps.</source>
        <translation>Importeer je recepten uit Paprika of andere ondersteunde apps.</translation>
    </message>
    <message>
        <source>Drop your file here or click to browse</source>
        <translation>Sleep je bestand hierheen of klik om te bladeren</translation>
    </message>
    <message>
        <source>Supports: %1</source>
        <translation>Ondersteund: %1</translation>
    </message>
    <message>
        <source>Choose different file</source>
        <translation>Ander bestand kiezen</translation>
    </message>
    <message>
        <source>Import Complete!</source>
        <translation>Importeren voltooid!</translation>
    </message>
    <message>
        <source>Import Finished with Errors</source>
        <translation>Importeren voltooid met fouten</translation>
    </message>
    <message>
        <source>Successfully imported &lt;b&gt;%1&lt;/b&gt; recipes (%2 failed)</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; recepten geïmporteerd (%2 mislukt)</translation>
    </message>
    <message>
        <source>Successfully imported &lt;b&gt;%1&lt;/b&gt; recipes</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; recepten geïmporteerd</translation>
    </message>
    <message>
        <source>Errors:</source>
        <translation>Fouten:</translation>
    </message>
    <message>
        <source>...and %1 more</source>
        <translation>…en nog %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>Import More</source>
        <translation>Meer importeren</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Unsupported file</source>
        <translation>Niet-ondersteund bestand</translation>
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
        <translation>Er is een synclink gevonden. Wil je je gegevens met dit apparaat synchroniseren? Je huidige gegevens worden dan vervangen.</translation>
    </message>
    <message>
        <source>Syncing data...</source>
        <translation>Gegevens synchroniseren…</translation>
    </message>
    <message>
        <source>Invalid mnemonic phrase. Please check and try again.</source>
        <translation>Ongeldige herstelzin. Controleer de zin en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Failed to create recipe</source>
        <translation>Recept kon niet worden gemaakt</translation>
    </message>
</context>
<context>
    <name>GroceriesPage</name>
    <message>
        <source>Groceries</source>
        <translation>Boodschappen</translation>
    </message>
    <message>
        <source>Grocery list not found: %1</source>
        <translation>Boodschappenlijst niet gevonden: %1</translation>
    </message>
    <message>
        <source>Grocery Lists</source>
        <translation>Boodschappenlijsten</translation>
    </message>
    <message>
        <source>New List</source>
        <translation>Nieuwe lijst</translation>
    </message>
    <message>
        <source>List options</source>
        <translation>Lijstopties</translation>
    </message>
    <message>
        <source>No grocery lists yet</source>
        <translation>Nog geen boodschappenlijsten</translation>
    </message>
    <message>
        <source>Rename list</source>
        <translation>Lijst hernoemen</translation>
    </message>
    <message>
        <source>Clear purchased</source>
        <translation>Gekochte verwijderen</translation>
    </message>
    <message>
        <source>Clear all items</source>
        <translation>Alle artikelen verwijderen</translation>
    </message>
    <message>
        <source>Delete list</source>
        <translation>Lijst verwijderen</translation>
    </message>
    <message>
        <source>Select a grocery list to view</source>
        <translation>Selecteer een boodschappenlijst om te bekijken</translation>
    </message>
    <message>
        <source>or create a new one</source>
        <translation>of maak een nieuwe</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n items checked</source>
        <translation>
            <numerusform>%1 van %n artikel afgevinkt</numerusform>
            <numerusform>%1 van %n artikelen afgevinkt</numerusform>
        </translation>
    </message>
    <message>
        <source>Add an item...</source>
        <translation>Artikel toevoegen…</translation>
    </message>
    <message>
        <source>Auto-detect</source>
        <translation>Automatisch herkennen</translation>
    </message>
    <message>
        <source>Aisle</source>
        <translation>Afdeling</translation>
    </message>
    <message>
        <source>Add item</source>
        <translation>Artikel toevoegen</translation>
    </message>
    <message>
        <source>No items yet</source>
        <translation>Nog geen artikelen</translation>
    </message>
    <message>
        <source>Add items manually or from your recipes</source>
        <translation>Voeg artikelen handmatig of uit je recepten toe</translation>
    </message>
    <message>
        <source>Create New Grocery List</source>
        <translation>Nieuwe boodschappenlijst maken</translation>
    </message>
    <message>
        <source>List name...</source>
        <translation>Naam van lijst…</translation>
    </message>
    <message>
        <source>Create List</source>
        <translation>Lijst maken</translation>
    </message>
    <message>
        <source>Rename Grocery List</source>
        <translation>Boodschappenlijst hernoemen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Hernoemen</translation>
    </message>
    <message>
        <source>%1, shared in %2</source>
        <translation>%1, gedeeld in %2</translation>
    </message>
    <message>
        <source>Share List...</source>
        <translation>Lijst delen...</translation>
    </message>
    <message>
        <source>Only me</source>
        <translation>Alleen ik</translation>
    </message>
    <message>
        <source>Shared with</source>
        <translation>Gedeeld met</translation>
    </message>
    <message>
        <source>Share Grocery List</source>
        <translation>Boodschappenlijst delen</translation>
    </message>
    <message>
        <source>Everyone in the space will see and change this list.</source>
        <translation>Iedereen in de ruimte kan deze lijst zien en wijzigen.</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Ruimte</translation>
    </message>
    <message>
        <source>Share List</source>
        <translation>Lijst delen</translation>
    </message>
</context>
<context>
    <name>GroceryItemRow</name>
    <message>
        <source>Change aisle</source>
        <translation>Afdeling wijzigen</translation>
    </message>
    <message>
        <source>Delete item</source>
        <translation>Artikel verwijderen</translation>
    </message>
    <message numerus="yes">
        <source>From %n recipes</source>
        <translation>
            <numerusform>Uit %n recept</numerusform>
            <numerusform>Uit %n recepten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GroceryListChoice</name>
    <message>
        <source>Select a list</source>
        <translation>Lijst kiezen</translation>
    </message>
    <message>
        <source>Or create a new list</source>
        <translation>Of maak een nieuwe lijst</translation>
    </message>
    <message>
        <source>New list name...</source>
        <translation>Naam nieuwe lijst…</translation>
    </message>
    <message>
        <source>Create list and add</source>
        <translation>Lijst maken en toevoegen</translation>
    </message>
    <message>
        <source>%1 (shared: %2)</source>
        <translation>%1 (gedeeld: %2)</translation>
    </message>
</context>
<context>
    <name>GroceryLists</name>
    <message>
        <source>Groceries</source>
        <translation>Boodschappen</translation>
    </message>
</context>
<context>
    <name>HouseholdInvite</name>
    <message>
        <source>This is not a household invite.</source>
        <translation>Dit is geen uitnodiging voor een huishouden.</translation>
    </message>
    <message>
        <source>This invite link is damaged. Ask for a new one.</source>
        <translation>Deze uitnodigingslink is beschadigd. Vraag om een nieuwe.</translation>
    </message>
    <message>
        <source>This invite has expired. Ask for a new one.</source>
        <translation>Deze uitnodiging is verlopen. Vraag om een nieuwe.</translation>
    </message>
</context>
<context>
    <name>HouseholdSection</name>
    <message>
        <source>Created “%1”.</source>
        <translation>“%1” aangemaakt.</translation>
    </message>
    <message>
        <source>You left the space.</source>
        <translation>Je hebt de ruimte verlaten.</translation>
    </message>
    <message>
        <source>Removed. The space has a new key.</source>
        <translation>Lid verwijderd. De ruimte heeft een nieuwe sleutel.</translation>
    </message>
    <message>
        <source>New Space...</source>
        <translation>Nieuwe ruimte...</translation>
    </message>
    <message>
        <source>Join with Invite...</source>
        <translation>Deelnemen met uitnodiging...</translation>
    </message>
    <message>
        <source>Can&apos;t reach the relay: %1</source>
        <translation>Kan de relay niet bereiken: %1</translation>
    </message>
    <message>
        <source>Can&apos;t reach the relay</source>
        <translation>Kan de relay niet bereiken</translation>
    </message>
    <message>
        <source>You are not in a shared space yet. Create one and invite the people you live with, or join with an invite you received.</source>
        <translation>Je zit nog niet in een gedeelde ruimte. Maak er een aan en nodig de mensen uit met wie je samenwoont, of neem deel met een uitnodiging die je hebt gekregen.</translation>
    </message>
    <message>
        <source>New Space</source>
        <translation>Nieuwe ruimte</translation>
    </message>
    <message>
        <source>A space shares grocery lists and meal plans with the people you invite.</source>
        <translation>Een ruimte deelt boodschappenlijsten en maaltijdplanningen met de mensen die je uitnodigt.</translation>
    </message>
    <message>
        <source>Name of the space</source>
        <translation>Naam van de ruimte</translation>
    </message>
    <message>
        <source>Our Kitchen</source>
        <translation>Onze keuken</translation>
    </message>
    <message>
        <source>Your name in the space</source>
        <translation>Je naam in de ruimte</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Je naam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Aanmaken</translation>
    </message>
    <message>
        <source>Invite to “%1”</source>
        <translation>Uitnodigen voor “%1”</translation>
    </message>
    <message>
        <source>Choose how long the invite stays valid. It can be used once.</source>
        <translation>Kies hoe lang de uitnodiging geldig blijft. Ze kan één keer worden gebruikt.</translation>
    </message>
    <message>
        <source>Let the person you invite scan this code, or send them the link.</source>
        <translation>Laat de persoon die je uitnodigt deze code scannen, of stuur de link.</translation>
    </message>
    <message>
        <source>Valid for</source>
        <translation>Geldig voor</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 dag</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 dagen</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 dagen</translation>
    </message>
    <message>
        <source>Never expires</source>
        <translation>Verloopt nooit</translation>
    </message>
    <message>
        <source>Invite QR code</source>
        <translation>QR-code van uitnodiging</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Link kopiëren</translation>
    </message>
    <message>
        <source>Anyone with this link can join your household until it is used or expires. Share it only with the person you invite.</source>
        <translation>Iedereen met deze link kan lid worden van je huishouden tot de link is gebruikt of verloopt. Deel hem alleen met de persoon die je uitnodigt.</translation>
    </message>
    <message>
        <source>Create Link</source>
        <translation>Link aanmaken</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Join a Space</source>
        <translation>Deelnemen aan een ruimte</translation>
    </message>
    <message>
        <source>Join with Invite</source>
        <translation>Deelnemen met uitnodiging</translation>
    </message>
    <message>
        <source>Paste the invite link you received, or scan its QR code.</source>
        <translation>Plak de uitnodigingslink die je hebt gekregen, of scan de QR-code.</translation>
    </message>
    <message>
        <source>Paste invite link...</source>
        <translation>Uitnodigingslink plakken...</translation>
    </message>
    <message>
        <source>Scan...</source>
        <translation>Scannen...</translation>
    </message>
    <message>
        <source>Join “%1”, invited by %2?</source>
        <translation>Deelnemen aan “%1”, uitgenodigd door %2?</translation>
    </message>
    <message>
        <source>The invite is valid until %1.</source>
        <translation>De uitnodiging is geldig tot %1.</translation>
    </message>
    <message>
        <source>The invite does not expire.</source>
        <translation>De uitnodiging verloopt niet.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Deelnemen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Scan Invite</source>
        <translation>Uitnodiging scannen</translation>
    </message>
    <message>
        <source>Point your camera at the invite&apos;s QR code.</source>
        <translation>Richt je camera op de QR-code van de uitnodiging.</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Verlaten</translation>
    </message>
    <message>
        <source>Leave “%1”?</source>
        <translation>“%1” verlaten?</translation>
    </message>
    <message>
        <source>Its shared lists and plans leave this device. To come back, you need a new invite.</source>
        <translation>De gedeelde lijsten en planningen van de ruimte worden van dit apparaat verwijderd. Om terug te komen heb je een nieuwe uitnodiging nodig.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Remove %1 from “%2”?</source>
        <translation>%1 verwijderen uit “%2”?</translation>
    </message>
    <message>
        <source>The space gets a new key that %1 will not have. %1 keeps what they had until now, but sees nothing new.</source>
        <translation>De ruimte krijgt een nieuwe sleutel die %1 niet heeft. %1 houdt wat tot nu toe gedeeld was, maar ziet niets nieuws meer.</translation>
    </message>
</context>
<context>
    <name>ImageArea</name>
    <message>
        <source>Upload recipe image</source>
        <translation>Receptafbeelding uploaden</translation>
    </message>
    <message>
        <source>Recipe image</source>
        <translation>Receptafbeelding</translation>
    </message>
    <message>
        <source>Manage Images</source>
        <translation>Afbeeldingen beheren</translation>
    </message>
    <message>
        <source>Edit Image</source>
        <translation>Afbeelding bewerken</translation>
    </message>
</context>
<context>
    <name>ImageDialog</name>
    <message>
        <source>Manage Images</source>
        <translation>Afbeeldingen beheren</translation>
    </message>
    <message>
        <source>Add images to your recipe</source>
        <translation>Voeg afbeeldingen toe aan je recept</translation>
    </message>
    <message>
        <source>1 image - use arrows to reorder, first image is the main image</source>
        <translation>1 afbeelding – orden met de pijlen, de eerste is de hoofdafbeelding</translation>
    </message>
    <message numerus="yes">
        <source>%n images - use arrows to reorder, first image is the main image</source>
        <translation>
            <numerusform>%n afbeelding – orden met de pijlen, de eerste is de hoofdafbeelding</numerusform>
            <numerusform>%n afbeeldingen – orden met de pijlen, de eerste is de hoofdafbeelding</numerusform>
        </translation>
    </message>
    <message>
        <source>No images yet</source>
        <translation>Nog geen afbeeldingen</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Hoofdafbeelding</translation>
    </message>
    <message>
        <source>Move up (make main)</source>
        <translation>Omhoog (als hoofdafbeelding)</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Omlaag</translation>
    </message>
    <message>
        <source>Delete image</source>
        <translation>Afbeelding verwijderen</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Uploaden…</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>Afbeelding toevoegen</translation>
    </message>
    <message>
        <source>Delete Image</source>
        <translation>Afbeelding verwijderen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this image? This action cannot be undone.</source>
        <translation>Weet je zeker dat je deze afbeelding wilt verwijderen? Dit kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>ImportPage</name>
    <message>
        <source>Importing recipe...</source>
        <translation>Recept importeren…</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>Importeren mislukt</translation>
    </message>
    <message>
        <source>Go to Recipes</source>
        <translation>Naar recepten</translation>
    </message>
</context>
<context>
    <name>IngredientList</name>
    <message>
        <source>Tap to add ingredients...</source>
        <translation>Klik om ingrediënten toe te voegen…</translation>
    </message>
    <message>
        <source>One ingredient per line. Tap outside to save.</source>
        <translation>Eén ingrediënt per regel. Klik ernaast om op te slaan.</translation>
    </message>
</context>
<context>
    <name>IngredientPanel</name>
    <message>
        <source>Ingredients</source>
        <translation>Ingrediënten</translation>
    </message>
    <message>
        <source>%1/%2 done</source>
        <translation>%1/%2 klaar</translation>
    </message>
    <message>
        <source>Servings:</source>
        <translation>Porties:</translation>
    </message>
</context>
<context>
    <name>LibraryFilters</name>
    <message>
        <source>Any</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>2+ hrs</source>
        <translation>2+ uur</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <translation>%1 u %2 min</translation>
    </message>
</context>
<context>
    <name>LibraryPage</name>
    <message>
        <source>Recipes</source>
        <translation>Recepten</translation>
    </message>
    <message>
        <source>Search recipes...</source>
        <translation>Recepten zoeken…</translation>
    </message>
    <message>
        <source>Search recipes</source>
        <translation>Recepten zoeken</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Zoekopdracht wissen</translation>
    </message>
    <message>
        <source>High Rated</source>
        <translation>Goed beoordeeld</translation>
    </message>
    <message>
        <source>Quick Meals</source>
        <translation>Snelle gerechten</translation>
    </message>
    <message>
        <source>Advanced filters</source>
        <translation>Geavanceerde filters</translation>
    </message>
    <message>
        <source>All Recipes</source>
        <translation>Alle recepten</translation>
    </message>
    <message>
        <source>1 recipe</source>
        <translation>1 recept</translation>
    </message>
    <message numerus="yes">
        <source>%n recipes</source>
        <translation>
            <numerusform>%n recept</numerusform>
            <numerusform>%n recepten</numerusform>
        </translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exporteren…</translation>
    </message>
    <message>
        <source>Export the shown recipes</source>
        <translation>Getoonde recepten exporteren</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>Import from URL</source>
        <translation>Importeren via URL</translation>
    </message>
    <message>
        <source>Import File</source>
        <translation>Bestand importeren</translation>
    </message>
    <message>
        <source>Alphabetical</source>
        <translation>Alfabetisch</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Beoordeling</translation>
    </message>
    <message>
        <source>Recently Added</source>
        <translation>Recent toegevoegd</translation>
    </message>
    <message>
        <source>Cook Time</source>
        <translation>Kooktijd</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Aflopend</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Oplopend</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Rasterweergave</translation>
    </message>
    <message>
        <source>List view</source>
        <translation>Lijstweergave</translation>
    </message>
    <message>
        <source>No recipes found</source>
        <translation>Geen recepten gevonden</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Zoeken…</translation>
    </message>
</context>
<context>
    <name>MagazineCard</name>
    <message>
        <source>Open %1 magazine</source>
        <translation>Magazine “%1” openen</translation>
    </message>
    <message>
        <source>Cover for %1</source>
        <translation>Omslag van “%1”</translation>
    </message>
    <message numerus="yes">
        <source>%n recipes</source>
        <translation>
            <numerusform>%n recept</numerusform>
            <numerusform>%n recepten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MagazineReader</name>
    <message>
        <source>Cover</source>
        <translation>Omslag</translation>
    </message>
</context>
<context>
    <name>MagazinesPage</name>
    <message>
        <source>Magazines</source>
        <translation>Magazines</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Your Magazines</source>
        <translation>Je magazines</translation>
    </message>
    <message>
        <source>Discover</source>
        <translation>Ontdekken</translation>
    </message>
    <message>
        <source>No magazines yet</source>
        <translation>Nog geen magazines</translation>
    </message>
    <message>
        <source>Create your own magazine by selecting recipes, or add more recipes with tags to see auto-generated magazines.</source>
        <translation>Maak een eigen magazine door recepten te selecteren, of voeg meer recepten met tags toe om automatisch gemaakte magazines te zien.</translation>
    </message>
    <message>
        <source>Create Your First Magazine</source>
        <translation>Je eerste magazine maken</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this magazine? This action cannot be undone. The recipes themselves will not be deleted.</source>
        <translation>Weet je zeker dat je dit magazine wilt verwijderen? Dit kan niet ongedaan worden gemaakt. De recepten zelf blijven bewaard.</translation>
    </message>
    <message>
        <source>Delete Magazine</source>
        <translation>Magazine verwijderen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>MealCalendar</name>
    <message>
        <source>Breakfast</source>
        <translation>Ontbijt</translation>
    </message>
    <message>
        <source>breakfast</source>
        <translation>ontbijt</translation>
    </message>
    <message>
        <source>Lunch</source>
        <translation>Lunch</translation>
    </message>
    <message>
        <source>lunch</source>
        <translation>lunch</translation>
    </message>
    <message>
        <source>Dinner</source>
        <translation>Avondeten</translation>
    </message>
    <message>
        <source>dinner</source>
        <translation>avondeten</translation>
    </message>
    <message>
        <source>Snack</source>
        <translation>Snack</translation>
    </message>
    <message>
        <source>snack</source>
        <translation>snack</translation>
    </message>
</context>
<context>
    <name>MealCard</name>
    <message>
        <source>Remove meal</source>
        <translation>Maaltijd verwijderen</translation>
    </message>
</context>
<context>
    <name>MealChip</name>
    <message>
        <source>Delete meal</source>
        <translation>Maaltijd verwijderen</translation>
    </message>
</context>
<context>
    <name>MealPlanStore</name>
    <message>
        <source>Failed to create meal plan</source>
        <translation>Maaltijdplanning kon niet worden gemaakt</translation>
    </message>
    <message>
        <source>Failed to add meal plan item</source>
        <translation>Maaltijd kon niet aan de planning worden toegevoegd</translation>
    </message>
    <message>
        <source>Unknown Recipe</source>
        <translation>Onbekend recept</translation>
    </message>
</context>
<context>
    <name>MealPlansPage</name>
    <message>
        <source>Meal Plans</source>
        <translation>Maaltijdplanning</translation>
    </message>
    <message>
        <source>Month view</source>
        <translation>Maandweergave</translation>
    </message>
    <message>
        <source>Week view</source>
        <translation>Weekweergave</translation>
    </message>
    <message>
        <source>Add to Grocery List</source>
        <translation>Aan boodschappenlijst toevoegen</translation>
    </message>
    <message>
        <source>Add Recipe to Meal Plan</source>
        <translation>Recept aan maaltijdplanning toevoegen</translation>
    </message>
    <message>
        <source>Whose meal plan</source>
        <translation>Wiens maaltijdplanning</translation>
    </message>
</context>
<context>
    <name>MealScheduler</name>
    <message>
        <source>Scheduled &quot;%1&quot; for %2
%3</source>
        <translation>“%1” ingepland voor %2
%3</translation>
    </message>
</context>
<context>
    <name>MenusPage</name>
    <message>
        <source>Menus</source>
        <translation>Menu&apos;s</translation>
    </message>
    <message numerus="yes">
        <source>%n recipe</source>
        <translation>
            <numerusform>%n recept</numerusform>
            <numerusform>%n recepten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recipes</source>
        <translation>
            <numerusform>%n recept</numerusform>
            <numerusform>%n recepten</numerusform>
        </translation>
    </message>
    <message>
        <source>New Menu</source>
        <translation>Nieuw menu</translation>
    </message>
    <message>
        <source>No menus yet</source>
        <translation>Nog geen menu&apos;s</translation>
    </message>
    <message>
        <source>Create a menu for your next dinner party</source>
        <translation>Stel een menu samen voor je volgende etentje</translation>
    </message>
    <message>
        <source>Select a menu to view</source>
        <translation>Selecteer een menu om te bekijken</translation>
    </message>
    <message>
        <source>or create a new one</source>
        <translation>of maak een nieuw menu</translation>
    </message>
    <message>
        <source>Menu Details</source>
        <translation>Menudetails</translation>
    </message>
    <message>
        <source>Add Recipe</source>
        <translation>Recept toevoegen</translation>
    </message>
    <message>
        <source>To Grocery</source>
        <translation>Naar boodschappen</translation>
    </message>
    <message>
        <source>Delete menu</source>
        <translation>Menu verwijderen</translation>
    </message>
    <message>
        <source>Remove from menu</source>
        <translation>Uit menu verwijderen</translation>
    </message>
    <message>
        <source>No recipes in this menu yet</source>
        <translation>Nog geen recepten in dit menu</translation>
    </message>
    <message>
        <source>Add some recipes to get started</source>
        <translation>Voeg recepten toe om te beginnen</translation>
    </message>
    <message>
        <source>Add Recipe to Menu</source>
        <translation>Recept aan menu toevoegen</translation>
    </message>
    <message>
        <source>Add to Grocery List</source>
        <translation>Aan boodschappenlijst toevoegen</translation>
    </message>
    <message numerus="yes">
        <source>Add %1 ingredients from %n recipes to a grocery list</source>
        <translation>
            <numerusform>%1 ingrediënten uit %n recept aan een boodschappenlijst toevoegen</numerusform>
            <numerusform>%1 ingrediënten uit %n recepten aan een boodschappenlijst toevoegen</numerusform>
        </translation>
    </message>
    <message>
        <source>Create New Menu</source>
        <translation>Nieuw menu maken</translation>
    </message>
    <message>
        <source>Menu Name</source>
        <translation>Naam van menu</translation>
    </message>
    <message>
        <source>e.g., Thanksgiving Dinner 2024</source>
        <translation>bijv. Kerstdiner 2024</translation>
    </message>
    <message>
        <source>Occasion (optional)</source>
        <translation>Gelegenheid (optioneel)</translation>
    </message>
    <message>
        <source>e.g., Holiday, Dinner Party, BBQ</source>
        <translation>bijv. feestdag, etentje, barbecue</translation>
    </message>
    <message>
        <source>Create Menu</source>
        <translation>Menu maken</translation>
    </message>
</context>
<context>
    <name>MethodEditorView</name>
    <message>
        <source>Paragraph</source>
        <translation>Alinea</translation>
    </message>
    <message>
        <source>Heading 1</source>
        <translation>Kop 1</translation>
    </message>
    <message>
        <source>Heading 2</source>
        <translation>Kop 2</translation>
    </message>
    <message>
        <source>Heading 3</source>
        <translation>Kop 3</translation>
    </message>
    <message>
        <source>Toggle bold</source>
        <translation>Vet</translation>
    </message>
    <message>
        <source>Toggle italic</source>
        <translation>Cursief</translation>
    </message>
    <message>
        <source>Toggle bullet list</source>
        <translation>Opsommingstekens</translation>
    </message>
    <message>
        <source>Toggle ordered list</source>
        <translation>Genummerde lijst</translation>
    </message>
    <message>
        <source>Toggle blockquote</source>
        <translation>Citaat</translation>
    </message>
    <message>
        <source>Insert horizontal rule</source>
        <translation>Horizontale lijn invoegen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Opnieuw</translation>
    </message>
</context>
<context>
    <name>MonthGroceryDialog</name>
    <message>
        <source>Add to Grocery List</source>
        <translation>Aan boodschappenlijst toevoegen</translation>
    </message>
    <message>
        <source>Add %1 ingredients from %2 scheduled recipes to a grocery list</source>
        <translation>%1 ingrediënten uit %2 geplande recepten aan een boodschappenlijst toevoegen</translation>
    </message>
    <message>
        <source>Recipes to add:</source>
        <translation>Toe te voegen recepten:</translation>
    </message>
</context>
<context>
    <name>MonthView</name>
    <message>
        <source>Previous month</source>
        <translation>Vorige maand</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Volgende maand</translation>
    </message>
</context>
<context>
    <name>MoreSheet</name>
    <message>
        <source>More</source>
        <translation>Meer</translation>
    </message>
</context>
<context>
    <name>Navigation</name>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>Groceries</source>
        <translation>Boodschappen</translation>
    </message>
    <message>
        <source>Magazines</source>
        <translation>Magazines</translation>
    </message>
    <message>
        <source>Meal Plans</source>
        <translation>Maaltijdplanning</translation>
    </message>
    <message>
        <source>Plans</source>
        <translation>Planning</translation>
    </message>
    <message>
        <source>Menus</source>
        <translation>Menu&apos;s</translation>
    </message>
    <message>
        <source>Recipes</source>
        <translation>Recepten</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
</context>
<context>
    <name>RatingControl</name>
    <message>
        <source>Rating</source>
        <translation>Beoordeling</translation>
    </message>
</context>
<context>
    <name>ReaderCover</name>
    <message numerus="yes">
        <source>%n Recipe</source>
        <translation>
            <numerusform>%n recept</numerusform>
            <numerusform>%n recepten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Recipes</source>
        <translation>
            <numerusform>%n recept</numerusform>
            <numerusform>%n recepten</numerusform>
        </translation>
    </message>
    <message>
        <source>Start Reading</source>
        <translation>Beginnen met lezen</translation>
    </message>
    <message>
        <source>Swipe to navigate</source>
        <translation>Veeg om te bladeren</translation>
    </message>
    <message>
        <source>Delete Magazine</source>
        <translation>Magazine verwijderen</translation>
    </message>
</context>
<context>
    <name>ReaderRecipePage</name>
    <message>
        <source>Add to grocery list</source>
        <translation>Aan boodschappenlijst toevoegen</translation>
    </message>
    <message>
        <source>Schedule meal</source>
        <translation>Maaltijd inplannen</translation>
    </message>
    <message>
        <source>Ingredients</source>
        <translation>Ingrediënten</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Bereiding</translation>
    </message>
</context>
<context>
    <name>RecipeBody</name>
    <message>
        <source>Recipe Title</source>
        <translation>Recepttitel</translation>
    </message>
    <message>
        <source>Add a description...</source>
        <translation>Beschrijving toevoegen…</translation>
    </message>
    <message>
        <source>Prep &amp; Cook Times</source>
        <translation>Voorbereidings- en kooktijd</translation>
    </message>
    <message>
        <source>Servings</source>
        <translation>Porties</translation>
    </message>
    <message>
        <source>e.g. 4</source>
        <translation>bijv. 4</translation>
    </message>
    <message>
        <source>Prep Time</source>
        <translation>Voorbereidingstijd</translation>
    </message>
    <message>
        <source>e.g. 15 mins</source>
        <translation>bijv. 15 min</translation>
    </message>
    <message>
        <source>Cook Time</source>
        <translation>Kooktijd</translation>
    </message>
    <message>
        <source>e.g. 30 mins</source>
        <translation>bijv. 30 min</translation>
    </message>
    <message>
        <source>Total Time</source>
        <translation>Totale tijd</translation>
    </message>
    <message>
        <source>e.g. 45 mins</source>
        <translation>bijv. 45 min</translation>
    </message>
    <message>
        <source>Source &amp; Tags</source>
        <translation>Bron en tags</translation>
    </message>
    <message>
        <source>Source URL</source>
        <translation>Bron-URL</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tags</translation>
    </message>
    <message>
        <source>Ingredients</source>
        <translation>Ingrediënten</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Bereiding</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notities</translation>
    </message>
    <message>
        <source>Tips, changes, how it keeps...</source>
        <translation>Tips, aanpassingen, houdbaarheid…</translation>
    </message>
    <message>
        <source>Nutrition</source>
        <translation>Voedingswaarden</translation>
    </message>
    <message>
        <source>e.g. Calories: 320</source>
        <translation>bijv. Calorieën: 320</translation>
    </message>
    <message>
        <source>Add Notes</source>
        <translation>Notities toevoegen</translation>
    </message>
    <message>
        <source>Add Nutrition</source>
        <translation>Voedingswaarden toevoegen</translation>
    </message>
</context>
<context>
    <name>RecipeExport</name>
    <message>
        <source>Prep: %1</source>
        <translation>Voorbereiding: %1</translation>
    </message>
    <message>
        <source>Cook: %1</source>
        <translation>Koken: %1</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Totaal: %1</translation>
    </message>
    <message>
        <source>Servings: %1</source>
        <translation>Porties: %1</translation>
    </message>
    <message>
        <source>Ingredients</source>
        <translation>Ingrediënten</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Bereiding</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notities</translation>
    </message>
    <message>
        <source>Nutrition</source>
        <translation>Voedingswaarden</translation>
    </message>
    <message>
        <source>Source: %1</source>
        <translation>Bron: %1</translation>
    </message>
    <message>
        <source>Prep Time: %1</source>
        <translation>Voorbereidingstijd: %1</translation>
    </message>
    <message>
        <source>Cook Time: %1</source>
        <translation>Kooktijd: %1</translation>
    </message>
    <message>
        <source>Total Time: %1</source>
        <translation>Totale tijd: %1</translation>
    </message>
    <message>
        <source>Ingredients:</source>
        <translation>Ingrediënten:</translation>
    </message>
    <message>
        <source>Method:</source>
        <translation>Bereiding:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notities:</translation>
    </message>
    <message>
        <source>Nutrition:</source>
        <translation>Voedingswaarden:</translation>
    </message>
</context>
<context>
    <name>RecipeExporter</name>
    <message>
        <source>The recipes could not be read</source>
        <translation>De recepten konden niet worden gelezen</translation>
    </message>
    <message>
        <source>Recipes (%1)</source>
        <translation>Recepten (%1)</translation>
    </message>
    <message>
        <source>Could not compress the recipe &quot;%1&quot;</source>
        <translation>Het recept “%1” kon niet worden gecomprimeerd</translation>
    </message>
    <message>
        <source>None of the chosen recipes exist</source>
        <translation>Geen van de gekozen recepten bestaat</translation>
    </message>
</context>
<context>
    <name>RecipeOperations</name>
    <message>
        <source>Failed to create recipe</source>
        <translation>Recept kon niet worden gemaakt</translation>
    </message>
    <message>
        <source>Invalid recipe tag data</source>
        <translation>Ongeldige taggegevens</translation>
    </message>
    <message>
        <source>Failed to create recipe tag</source>
        <translation>Tag kon niet worden gemaakt</translation>
    </message>
    <message>
        <source>Invalid image data</source>
        <translation>Ongeldige afbeeldingsgegevens</translation>
    </message>
    <message>
        <source>Failed to create image</source>
        <translation>Afbeelding kon niet worden gemaakt</translation>
    </message>
</context>
<context>
    <name>RecipePanel</name>
    <message>
        <source>Edit Recipe</source>
        <translation>Recept bewerken</translation>
    </message>
    <message>
        <source>Cook</source>
        <translation>Koken</translation>
    </message>
    <message>
        <source>Add to grocery list</source>
        <translation>Aan boodschappenlijst toevoegen</translation>
    </message>
    <message>
        <source>Schedule on meal plan</source>
        <translation>In maaltijdplanning zetten</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Meer opties</translation>
    </message>
    <message>
        <source>Add to Grocery List</source>
        <translation>Aan boodschappenlijst toevoegen</translation>
    </message>
    <message>
        <source>Schedule on Meal Plan</source>
        <translation>In maaltijdplanning zetten</translation>
    </message>
    <message>
        <source>Print Recipe</source>
        <translation>Recept afdrukken</translation>
    </message>
    <message>
        <source>Copy as Text</source>
        <translation>Kopiëren als tekst</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exporteren…</translation>
    </message>
    <message>
        <source>Delete Recipe</source>
        <translation>Recept verwijderen</translation>
    </message>
    <message>
        <source>In “%1”</source>
        <translation>In “%1”</translation>
    </message>
    <message>
        <source>Save to My Recipes</source>
        <translation>Opslaan in Mijn recepten</translation>
    </message>
</context>
<context>
    <name>RecipePicker</name>
    <message>
        <source>Add Recipe to Meal Plan</source>
        <translation>Recept aan maaltijdplanning toevoegen</translation>
    </message>
    <message>
        <source>Search and select a recipe to add to your meal plan</source>
        <translation>Zoek en kies een recept voor je maaltijdplanning</translation>
    </message>
    <message>
        <source>Search recipes...</source>
        <translation>Recepten zoeken…</translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation>Filters wissen</translation>
    </message>
    <message>
        <source>High Rated</source>
        <translation>Goed beoordeeld</translation>
    </message>
    <message>
        <source>Quick Meals</source>
        <translation>Snelle gerechten</translation>
    </message>
    <message>
        <source>Tags (%1)</source>
        <translation>Tags (%1)</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tags</translation>
    </message>
    <message>
        <source>Search tags...</source>
        <translation>Tags zoeken…</translation>
    </message>
    <message>
        <source>No tags found.</source>
        <translation>Geen tags gevonden.</translation>
    </message>
    <message>
        <source>1 recipe</source>
        <translation>1 recept</translation>
    </message>
    <message>
        <source>%1 recipes</source>
        <translation>%1 recepten</translation>
    </message>
    <message>
        <source>No recipes found</source>
        <translation>Geen recepten gevonden</translation>
    </message>
    <message>
        <source>Loading recipes...</source>
        <translation>Recepten laden…</translation>
    </message>
</context>
<context>
    <name>ScannerDialog</name>
    <message>
        <source>Scan QR Code</source>
        <translation>QR-code scannen</translation>
    </message>
    <message>
        <source>Point your camera at a Pantrel sync QR code to sync your data.</source>
        <translation>Richt je camera op een Pantrel-sync-QR-code om je gegevens te synchroniseren.</translation>
    </message>
    <message>
        <source>Starting camera...</source>
        <translation>Camera starten…</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Open Image...</source>
        <translation>Afbeelding openen…</translation>
    </message>
    <message>
        <source>Paste Image</source>
        <translation>Afbeelding plakken</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>ScheduleMealDialog</name>
    <message>
        <source>Schedule on Meal Plan</source>
        <translation>In maaltijdplanning zetten</translation>
    </message>
    <message>
        <source>Add “%1” to your meal plan</source>
        <translation>“%1” aan je maaltijdplanning toevoegen</translation>
    </message>
    <message>
        <source>Meal Type</source>
        <translation>Maaltijd</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Inplannen</translation>
    </message>
</context>
<context>
    <name>SearchableListPopup</name>
    <message>
        <source>Search...</source>
        <translation>Zoeken…</translation>
    </message>
    <message>
        <source>No results.</source>
        <translation>Geen resultaten.</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Manage your sync settings and data</source>
        <translation>Beheer je synchronisatie-instellingen en gegevens</translation>
    </message>
    <message>
        <source>Sync Devices</source>
        <translation>Apparaten synchroniseren</translation>
    </message>
    <message>
        <source>Scan this QR code on another device to sync your recipes, or scan a code from another device to sync here.</source>
        <translation>Scan deze QR-code op een ander apparaat om je recepten te synchroniseren, of scan hier de code van een ander apparaat.</translation>
    </message>
    <message>
        <source>Scan QR Code from Another Device</source>
        <translation>QR-code van ander apparaat scannen</translation>
    </message>
    <message>
        <source>Show My Sync Code</source>
        <translation>Mijn synccode tonen</translation>
    </message>
    <message>
        <source>Sync QR code</source>
        <translation>Sync-QR-code</translation>
    </message>
    <message>
        <source>Sync Link</source>
        <translation>Synclink</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Link kopiëren</translation>
    </message>
    <message>
        <source>Share this link or QR code to sync another device.</source>
        <translation>Deel deze link of QR-code om een ander apparaat te synchroniseren.</translation>
    </message>
    <message>
        <source>Show Mnemonic</source>
        <translation>Herstelzin tonen</translation>
    </message>
    <message>
        <source>Copy mnemonic</source>
        <translation>Herstelzin kopiëren</translation>
    </message>
    <message>
        <source>Keep this phrase secret. Anyone with it can access your data.</source>
        <translation>Houd deze zin geheim. Iedereen die hem kent, heeft toegang tot je gegevens.</translation>
    </message>
    <message>
        <source>Enter Mnemonic Manually</source>
        <translation>Herstelzin handmatig invoeren</translation>
    </message>
    <message>
        <source>Enter mnemonic phrase...</source>
        <translation>Herstelzin invoeren…</translation>
    </message>
    <message>
        <source>Sync with this Mnemonic</source>
        <translation>Synchroniseren met deze herstelzin</translation>
    </message>
    <message>
        <source>Relay Server</source>
        <translation>Relayserver</translation>
    </message>
    <message>
        <source>Configure which sync relay to connect to. Leave blank to use the default.</source>
        <translation>Stel in met welke sync-relay verbinding wordt gemaakt. Laat leeg voor de standaardserver.</translation>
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
        <translation>Optioneel toegangstoken</translation>
    </message>
    <message>
        <source>Save &amp; Reconnect</source>
        <translation>Opslaan en opnieuw verbinden</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Voorkeuren</translation>
    </message>
    <message>
        <source>Customize how recipes are displayed</source>
        <translation>Pas aan hoe recepten worden weergegeven</translation>
    </message>
    <message>
        <source>Measurement Units</source>
        <translation>Maateenheden</translation>
    </message>
    <message>
        <source>Convert ingredient quantities when viewing recipes</source>
        <translation>Hoeveelheden omrekenen bij het bekijken van recepten</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Origineel</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metrisch</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Imperiaal</translation>
    </message>
    <message>
        <source>Inline Ingredient Quantities</source>
        <translation>Hoeveelheden in de tekst</translation>
    </message>
    <message>
        <source>Show quantities from the ingredient list on highlighted ingredients in cooking mode steps</source>
        <translation>Toon in de stappen van de kookmodus de hoeveelheden uit de ingrediëntenlijst bij gemarkeerde ingrediënten</translation>
    </message>
    <message>
        <source>Import Ratings</source>
        <translation>Beoordelingen importeren</translation>
    </message>
    <message>
        <source>Include ratings when importing recipes from the web or Paprika</source>
        <translation>Neem beoordelingen over bij het importeren van recepten van het web of uit Paprika</translation>
    </message>
    <message>
        <source>Trim &quot;Recipe&quot; from Names</source>
        <translation>“Recipe” uit namen verwijderen</translation>
    </message>
    <message>
        <source>Automatically remove &quot;Recipe&quot; from the beginning or end of imported recipe names</source>
        <translation>“Recipe” automatisch verwijderen aan het begin of einde van geïmporteerde receptnamen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>The language of the interface, dates and ingredient lines on this device</source>
        <translation>De taal van de interface, datums en ingrediëntregels op dit apparaat</translation>
    </message>
    <message>
        <source>The new language shows after Pantrel restarts.</source>
        <translation>De nieuwe taal wordt getoond nadat Pantrel opnieuw is gestart.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Nu opnieuw starten</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorieën</translation>
    </message>
    <message>
        <source>Organize recipes into categories and subcategories</source>
        <translation>Orden recepten in categorieën en subcategorieën</translation>
    </message>
    <message>
        <source>No categories yet. Create your first one below.</source>
        <translation>Nog geen categorieën. Maak hieronder je eerste categorie aan.</translation>
    </message>
    <message>
        <source>Delete category %1</source>
        <translation>Categorie %1 verwijderen</translation>
    </message>
    <message>
        <source>Category name...</source>
        <translation>Naam van categorie…</translation>
    </message>
    <message>
        <source>Parent category (optional)</source>
        <translation>Bovenliggende categorie (optioneel)</translation>
    </message>
    <message>
        <source>Add category</source>
        <translation>Categorie toevoegen</translation>
    </message>
    <message>
        <source>Import Recipes</source>
        <translation>Recepten importeren</translation>
    </message>
    <message>
        <source>Import recipes from other apps or websites</source>
        <translation>Importeer recepten uit andere apps of van websites</translation>
    </message>
    <message>
        <source>Fix Image Sync</source>
        <translation>Afbeeldingssynchronisatie herstellen</translation>
    </message>
    <message>
        <source>Recompress oversized images so they sync between devices. Images over ~4MB can exceed the relay&apos;s message limit and fail to sync.</source>
        <translation>Comprimeer te grote afbeeldingen opnieuw, zodat ze tussen apparaten worden gesynchroniseerd. Afbeeldingen groter dan ~4 MB kunnen de berichtlimiet van de relay overschrijden en worden dan niet gesynchroniseerd.</translation>
    </message>
    <message>
        <source>Optimize Images for Sync</source>
        <translation>Afbeeldingen optimaliseren voor synchronisatie</translation>
    </message>
    <message>
        <source>Danger Zone</source>
        <translation>Gevarenzone</translation>
    </message>
    <message>
        <source>Actions that will remove access to your current data</source>
        <translation>Acties waardoor je de toegang tot je huidige gegevens verliest</translation>
    </message>
    <message>
        <source>Start Fresh</source>
        <translation>Opnieuw beginnen</translation>
    </message>
    <message>
        <source>Confirm Sync</source>
        <translation>Synchronisatie bevestigen</translation>
    </message>
    <message>
        <source>This will replace your current data with data from the synced device. This action cannot be undone.</source>
        <translation>Je huidige gegevens worden vervangen door de gegevens van het gesynchroniseerde apparaat. Dit kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Nu synchroniseren</translation>
    </message>
    <message>
        <source>Start with a new account?</source>
        <translation>Beginnen met een nieuw account?</translation>
    </message>
    <message>
        <source>This will generate a new sync code and create a fresh account. You will lose access to your current recipes, meal plans, and grocery lists on this device. If you have your current sync code saved, you can restore access later.</source>
        <translation>Er wordt een nieuwe synccode gegenereerd en een nieuw account aangemaakt. Je verliest op dit apparaat de toegang tot je huidige recepten, maaltijdplanningen en boodschappenlijsten. Als je je huidige synccode hebt bewaard, kun je de toegang later herstellen.</translation>
    </message>
    <message>
        <source>Syncing your data...</source>
        <translation>Je gegevens worden gesynchroniseerd…</translation>
    </message>
    <message>
        <source>Please don&apos;t close the app</source>
        <translation>Sluit de app niet af</translation>
    </message>
    <message>
        <source>Household</source>
        <translation>Huishouden</translation>
    </message>
    <message>
        <source>Share grocery lists and meal plans with the people you live with. Your own recipes stay yours.</source>
        <translation>Deel boodschappenlijsten en maaltijdplanningen met de mensen met wie je samenwoont. Je eigen recepten blijven van jou.</translation>
    </message>
</context>
<context>
    <name>SettingsRules</name>
    <message>
        <source>Scanner element not found</source>
        <translation>Scannerelement niet gevonden</translation>
    </message>
    <message>
        <source>Camera permission denied. Please allow camera access.</source>
        <translation>Geen toegang tot de camera. Sta cameratoegang toe.</translation>
    </message>
    <message>
        <source>No camera found. Please use a device with a camera.</source>
        <translation>Geen camera gevonden. Gebruik een apparaat met een camera.</translation>
    </message>
    <message>
        <source>Failed to start camera</source>
        <translation>Camera kon niet worden gestart</translation>
    </message>
    <message>
        <source>All images are already optimized for sync.</source>
        <translation>Alle afbeeldingen zijn al geoptimaliseerd voor synchronisatie.</translation>
    </message>
    <message>
        <source>Recompressed 1 image.</source>
        <translation>1 afbeelding opnieuw gecomprimeerd.</translation>
    </message>
    <message>
        <source>Recompressed %1 images.</source>
        <translation>%1 afbeeldingen opnieuw gecomprimeerd.</translation>
    </message>
    <message>
        <source> %1 failed.</source>
        <translation> %1 mislukt.</translation>
    </message>
</context>
<context>
    <name>SharedMark</name>
    <message>
        <source>Shared in %1</source>
        <translation>Gedeeld in %1</translation>
    </message>
    <message>
        <source>Shared · %1</source>
        <translation>Gedeeld · %1</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Your personal recipe book</source>
        <translation>Je persoonlijke receptenboek</translation>
    </message>
    <message>
        <source>Add Recipe</source>
        <translation>Recept toevoegen</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorieën</translation>
    </message>
</context>
<context>
    <name>SourceControl</name>
    <message>
        <source>Add source URL...</source>
        <translation>Bron-URL toevoegen…</translation>
    </message>
    <message>
        <source>Edit source URL</source>
        <translation>Bron-URL bewerken</translation>
    </message>
    <message>
        <source>Open source URL</source>
        <translation>Bron-URL openen</translation>
    </message>
</context>
<context>
    <name>SpaceCard</name>
    <message>
        <source>Invite...</source>
        <translation>Uitnodigen...</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Verlaten</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <translation>%1 (jij)</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 verwijderen</translation>
    </message>
</context>
<context>
    <name>TagChip</name>
    <message>
        <source>Remove tag %1</source>
        <translation>Tag %1 verwijderen</translation>
    </message>
</context>
<context>
    <name>TagControl</name>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Type tag...</source>
        <translation>Typ een tag…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
</context>
<context>
    <name>TimerChip</name>
    <message>
        <source>Pause timer</source>
        <translation>Timer pauzeren</translation>
    </message>
    <message>
        <source>Resume timer</source>
        <translation>Timer hervatten</translation>
    </message>
    <message>
        <source>Reset timer</source>
        <translation>Timer resetten</translation>
    </message>
    <message>
        <source>Dismiss timer</source>
        <translation>Timer sluiten</translation>
    </message>
</context>
<context>
    <name>UpdateBanner</name>
    <message>
        <source>Version %1 is available</source>
        <translation>Versie %1 is beschikbaar</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Update downloaden…</translation>
    </message>
    <message>
        <source>Update ready — restarting...</source>
        <translation>Update klaar — opnieuw starten…</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>UrlImportDialog</name>
    <message>
        <source>Import from URL</source>
        <translation>Importeren via URL</translation>
    </message>
    <message>
        <source>Paste a recipe URL and we&apos;ll extract the recipe automatically.</source>
        <translation>Plak de URL van een recept; het recept wordt automatisch overgenomen.</translation>
    </message>
    <message>
        <source>https://example.com/recipes/lemon-tart</source>
        <translation>https://example.com/recepten/citroentaart</translation>
    </message>
    <message>
        <source>Recipe URL</source>
        <translation>Recept-URL</translation>
    </message>
    <message>
        <source>Fetching and parsing recipe...</source>
        <translation>Recept ophalen en verwerken…</translation>
    </message>
    <message>
        <source>Recipe Imported</source>
        <translation>Recept geïmporteerd</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>Importeren mislukt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>Import Another</source>
        <translation>Nog een importeren</translation>
    </message>
    <message>
        <source>Open Recipe</source>
        <translation>Recept openen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Opnieuw proberen</translation>
    </message>
</context>
<context>
    <name>WeekView</name>
    <message>
        <source>Previous week</source>
        <translation>Vorige week</translation>
    </message>
    <message>
        <source>Next week</source>
        <translation>Volgende week</translation>
    </message>
    <message>
        <source>Add meal</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>No meals</source>
        <translation>Geen maaltijden</translation>
    </message>
    <message>
        <source>Delete meal</source>
        <translation>Maaltijd verwijderen</translation>
    </message>
</context>
<context>
    <name>pantrel::households</name>
    <message>
        <source>This invite has already been used. Ask for a new one.</source>
        <translation>Deze uitnodiging is al gebruikt. Vraag om een nieuwe.</translation>
    </message>
    <message>
        <source>This invite is no longer valid. Ask for a new one.</source>
        <translation>Deze uitnodiging is niet meer geldig. Vraag om een nieuwe.</translation>
    </message>
    <message>
        <source>You were removed from this space.</source>
        <translation>Je bent uit deze ruimte verwijderd.</translation>
    </message>
</context>
<context>
    <name>pantrel::households::Done</name>
    <message>
        <source>The store is not open.</source>
        <translation>De gegevensopslag is niet geopend.</translation>
    </message>
</context>
<context>
    <name>pantrel::households::HouseholdController</name>
    <message>
        <source>No invite found in this QR code.</source>
        <translation>Geen uitnodiging gevonden in deze QR-code.</translation>
    </message>
    <message>
        <source>Joining…</source>
        <translation>Deelnemen…</translation>
    </message>
    <message>
        <source>You left this space.</source>
        <translation>Je hebt deze ruimte verlaten.</translation>
    </message>
    <message>
        <source>You were removed from this space.</source>
        <translation>Je bent uit deze ruimte verwijderd.</translation>
    </message>
    <message>
        <source>The invite was refused.</source>
        <translation>De uitnodiging is geweigerd.</translation>
    </message>
    <message>
        <source>someone</source>
        <translation>iemand</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>Kopiëren mislukt</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Gekopieerd naar klembord</translation>
    </message>
    <message>
        <source>No QR code image on the clipboard.</source>
        <translation>Geen QR-code-afbeelding op het klembord.</translation>
    </message>
</context>
<context>
    <name>pantrel::households::HouseholdSpaces</name>
    <message>
        <source>Give the space a name of up to 200 characters.</source>
        <translation>Geef de ruimte een naam van maximaal 200 tekens.</translation>
    </message>
    <message>
        <source>Give your name of up to 200 characters.</source>
        <translation>Geef een naam van maximaal 200 tekens op.</translation>
    </message>
    <message>
        <source>This device is not a member of that space.</source>
        <translation>Dit apparaat is geen lid van die ruimte.</translation>
    </message>
    <message>
        <source>An invite lasts from 1 hour to 1 year.</source>
        <translation>Een uitnodiging is 1 uur tot 1 jaar geldig.</translation>
    </message>
    <message>
        <source>This space cannot be shared by a link.</source>
        <translation>Deze ruimte kan niet via een link worden gedeeld.</translation>
    </message>
    <message>
        <source>You are already in this space.</source>
        <translation>Je zit al in deze ruimte.</translation>
    </message>
    <message>
        <source>To go, leave the space instead.</source>
        <translation>Wil je weg? Verlaat dan de ruimte.</translation>
    </message>
    <message>
        <source>That person is not a member of this space.</source>
        <translation>Die persoon is geen lid van deze ruimte.</translation>
    </message>
    <message>
        <source>Leave the space first.</source>
        <translation>Verlaat eerst de ruimte.</translation>
    </message>
    <message>
        <source>This invite has expired. Ask for a new one.</source>
        <translation>Deze uitnodiging is verlopen. Vraag om een nieuwe.</translation>
    </message>
</context>
<context>
    <name>pantrel::import::FileImportModel</name>
    <message>
        <source>%1 of %2 recipes</source>
        <translation>%1 van %2 recepten</translation>
    </message>
    <message>
        <source>Extracting recipes...</source>
        <translation>Recepten uitpakken…</translation>
    </message>
    <message>
        <source>Importing recipes...</source>
        <translation>Recepten importeren…</translation>
    </message>
    <message>
        <source>Import Recipes</source>
        <translation>Recepten importeren</translation>
    </message>
    <message>
        <source>Unsupported file type. Supported formats: %1</source>
        <translation>Niet-ondersteund bestandstype. Ondersteunde formaten: %1</translation>
    </message>
    <message>
        <source>not a local file</source>
        <translation>geen lokaal bestand</translation>
    </message>
    <message>
        <source>Failed to read file: %1</source>
        <translation>Bestand kon niet worden gelezen: %1</translation>
    </message>
</context>
<context>
    <name>pantrel::import::ImportPageModel</name>
    <message>
        <source>Could not extract a recipe from %1</source>
        <translation>Kon geen recept halen uit %1</translation>
    </message>
    <message>
        <source>No recipe data received. Make sure the Pantrel extension is installed.</source>
        <translation>Geen receptgegevens ontvangen. Controleer of de Pantrel-extensie is geïnstalleerd.</translation>
    </message>
    <message>
        <source>Failed to save the recipe.</source>
        <translation>Het recept kon niet worden opgeslagen.</translation>
    </message>
</context>
<context>
    <name>pantrel::import::UrlImportModel</name>
    <message>
        <source>Could not extract a recipe from this page. Make sure the URL points to a recipe.</source>
        <translation>Op deze pagina is geen recept gevonden. Controleer of de URL naar een recept verwijst.</translation>
    </message>
    <message>
        <source>Failed to save the recipe.</source>
        <translation>Het recept kon niet worden opgeslagen.</translation>
    </message>
</context>
<context>
    <name>pantrel::planning::MealPlanController</name>
    <message>
        <source>Mine</source>
        <translation>Van mij</translation>
    </message>
</context>
<context>
    <name>pantrel::recipes::CategoryStore</name>
    <message>
        <source>Failed to create category</source>
        <translation>Categorie kon niet worden gemaakt</translation>
    </message>
</context>
<context>
    <name>pantrel::recipes::ExportController</name>
    <message>
        <source>Pantrel recipes</source>
        <translation>Pantrel-recepten</translation>
    </message>
    <message>
        <source>Export Recipe</source>
        <translation>Recept exporteren</translation>
    </message>
    <message numerus="yes">
        <source>Export %n Recipes</source>
        <translation>
            <numerusform>%n recept exporteren</numerusform>
            <numerusform>%n recepten exporteren</numerusform>
        </translation>
    </message>
    <message>
        <source>Paprika archive (*.paprikarecipes)</source>
        <translation>Paprika-archief (*.paprikarecipes)</translation>
    </message>
    <message>
        <source>Web page (*.html)</source>
        <translation>Webpagina (*.html)</translation>
    </message>
    <message>
        <source>Exported 1 recipe</source>
        <translation>1 recept geëxporteerd</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n recipes</source>
        <translation>
            <numerusform>%n recept geëxporteerd</numerusform>
            <numerusform>%n recepten geëxporteerd</numerusform>
        </translation>
    </message>
    <message>
        <source>Export cancelled</source>
        <translation>Exporteren geannuleerd</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <translation>Exporteren mislukt: %1</translation>
    </message>
</context>
<context>
    <name>pantrel::recipes::KeepAwake</name>
    <message>
        <source>Cooking mode is open</source>
        <translation>Kookmodus is geopend</translation>
    </message>
</context>
<context>
    <name>pantrel::recipes::MethodEditor</name>
    <message>
        <source>Heading %1</source>
        <translation>Kop %1</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Alinea</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
</context>
<context>
    <name>pantrel::recipes::RecipeEditorModel</name>
    <message>
        <source>Failed to upload image. The file may be too large or in an unsupported format.</source>
        <translation>Uploaden van afbeelding mislukt. Het bestand is mogelijk te groot of heeft een niet-ondersteund formaat.</translation>
    </message>
    <message>
        <source>Recipe copied to clipboard</source>
        <translation>Recept gekopieerd naar klembord</translation>
    </message>
    <message>
        <source>Print Recipe</source>
        <translation>Recept afdrukken</translation>
    </message>
    <message>
        <source>Could not save the recipe</source>
        <translation>Het recept kon niet worden opgeslagen</translation>
    </message>
    <message>
        <source>Saved to your recipes</source>
        <translation>Opgeslagen in je recepten</translation>
    </message>
</context>
<context>
    <name>pantrel::settings::SettingsController</name>
    <message>
        <source>Invalid QR code. Please scan a valid Pantrel sync code.</source>
        <translation>Ongeldige QR-code. Scan een geldige Pantrel-synccode.</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>Kopiëren mislukt</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Gekopieerd naar klembord</translation>
    </message>
    <message>
        <source>original</source>
        <translation>origineel</translation>
    </message>
    <message>
        <source>metric</source>
        <translation>metrisch</translation>
    </message>
    <message>
        <source>imperial</source>
        <translation>imperiaal</translation>
    </message>
    <message>
        <source>Units set to %1</source>
        <translation>Maateenheden ingesteld op %1</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Systeemtaal</translation>
    </message>
    <message>
        <source>Relay settings saved. Reloading...</source>
        <translation>Relay-instellingen opgeslagen. Opnieuw laden…</translation>
    </message>
    <message>
        <source>No parent (top level)</source>
        <translation>Geen bovenliggende (hoogste niveau)</translation>
    </message>
    <message>
        <source>Category &quot;%1&quot; created</source>
        <translation>Categorie “%1” gemaakt</translation>
    </message>
    <message>
        <source>Scanning images...</source>
        <translation>Afbeeldingen scannen…</translation>
    </message>
    <message>
        <source>Compressing %1/%2...</source>
        <translation>%1/%2 comprimeren…</translation>
    </message>
    <message>
        <source>Failed to recompress images.</source>
        <translation>Afbeeldingen konden niet opnieuw worden gecomprimeerd.</translation>
    </message>
    <message>
        <source>No QR code image on the clipboard.</source>
        <translation>Geen QR-code-afbeelding op het klembord.</translation>
    </message>
</context>
</TS>
