<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AddToGroceryListDialog</name>
    <message>
        <source>Add to Grocery List</source>
        <translation>Aggiungi alla lista della spesa</translation>
    </message>
    <message numerus="yes">
        <source>Add %n ingredients from &quot;%1&quot; to a grocery list</source>
        <translation>
            <numerusform>Aggiungi %n ingrediente da “%1” a una lista della spesa</numerusform>
            <numerusform>Aggiungi %n ingredienti da “%1” a una lista della spesa</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AdvancedFilters</name>
    <message>
        <source>Max Cook Time</source>
        <translation>Cottura max</translation>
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
        <translation>Valutazione minima</translation>
    </message>
    <message>
        <source>%1/10</source>
        <translation>%1/10</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Qualsiasi</translation>
    </message>
    <message>
        <source>Search Ingredients</source>
        <translation>Cerca ingredienti</translation>
    </message>
    <message>
        <source>e.g., chicken, garlic...</source>
        <translation>es. pollo, aglio...</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 selezionati</translation>
    </message>
    <message>
        <source>Select tags...</source>
        <translation>Seleziona tag...</translation>
    </message>
    <message>
        <source>Search tags...</source>
        <translation>Cerca tag...</translation>
    </message>
    <message>
        <source>No tags found.</source>
        <translation>Nessun tag trovato.</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Azzera tutto</translation>
    </message>
</context>
<context>
    <name>Aisles</name>
    <message>
        <source>Produce</source>
        <translation>Frutta e verdura</translation>
    </message>
    <message>
        <source>Meat</source>
        <translation>Carne</translation>
    </message>
    <message>
        <source>Seafood</source>
        <translation>Pesce e frutti di mare</translation>
    </message>
    <message>
        <source>Dairy</source>
        <translation>Latticini</translation>
    </message>
    <message>
        <source>Beverages</source>
        <translation>Bevande</translation>
    </message>
    <message>
        <source>Deli</source>
        <translation>Gastronomia</translation>
    </message>
    <message>
        <source>Snacks</source>
        <translation>Snack</translation>
    </message>
    <message>
        <source>Cereals</source>
        <translation>Cereali</translation>
    </message>
    <message>
        <source>Pasta, Rice and Beans</source>
        <translation>Pasta, riso e legumi</translation>
    </message>
    <message>
        <source>Canned Veges</source>
        <translation>Verdure in scatola</translation>
    </message>
    <message>
        <source>Canned and Jar Goods</source>
        <translation>Scatolame e conserve</translation>
    </message>
    <message>
        <source>International Cuisine</source>
        <translation>Cucina internazionale</translation>
    </message>
    <message>
        <source>Sauces and Condiments</source>
        <translation>Salse e condimenti</translation>
    </message>
    <message>
        <source>Baking Goods</source>
        <translation>Ingredienti per dolci</translation>
    </message>
    <message>
        <source>Oils and Dressings</source>
        <translation>Oli, aceti e dressing</translation>
    </message>
    <message>
        <source>Spices and Seasonings</source>
        <translation>Spezie e aromi</translation>
    </message>
    <message>
        <source>Bakery</source>
        <translation>Panetteria</translation>
    </message>
    <message>
        <source>Breads</source>
        <translation>Pane e panini</translation>
    </message>
    <message>
        <source>Cleaning Supplies</source>
        <translation>Pulizia casa</translation>
    </message>
    <message>
        <source>Home and Garden</source>
        <translation>Casa e giardino</translation>
    </message>
    <message>
        <source>Pet Products</source>
        <translation>Prodotti per animali</translation>
    </message>
    <message>
        <source>Beer, Wine and Spirits</source>
        <translation>Birre, vini e liquori</translation>
    </message>
    <message>
        <source>Health and Beauty</source>
        <translation>Cura della persona</translation>
    </message>
    <message>
        <source>Baby Products</source>
        <translation>Prima infanzia</translation>
    </message>
    <message>
        <source>Frozen Foods</source>
        <translation>Surgelati</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Varie</translation>
    </message>
</context>
<context>
    <name>ArchiveImport</name>
    <message>
        <source>Unsupported file type: %1</source>
        <translation>Tipo di file non supportato: %1</translation>
    </message>
    <message>
        <source>Failed to import: %1</source>
        <translation>Importazione non riuscita: %1</translation>
    </message>
</context>
<context>
    <name>AutomaticMagazines</name>
    <message>
        <source>Spring Favorites</source>
        <translation>Sapori di primavera</translation>
    </message>
    <message>
        <source>Fresh, light dishes perfect for the new season</source>
        <translation>Piatti freschi e leggeri, perfetti per la nuova stagione</translation>
    </message>
    <message>
        <source>Summer Grilling</source>
        <translation>Grigliate d&apos;estate</translation>
    </message>
    <message>
        <source>Fire up the grill with these warm-weather favorites</source>
        <translation>Accendi il barbecue: i piatti preferiti per le giornate calde</translation>
    </message>
    <message>
        <source>Fall Comfort</source>
        <translation>Comfort food d&apos;autunno</translation>
    </message>
    <message>
        <source>Warm, cozy dishes for crisp autumn days</source>
        <translation>Piatti caldi e avvolgenti per le fresche giornate autunnali</translation>
    </message>
    <message>
        <source>Winter Warmers</source>
        <translation>Calore d&apos;inverno</translation>
    </message>
    <message>
        <source>Hearty meals to warm you from the inside out</source>
        <translation>Piatti sostanziosi che scaldano dall&apos;interno</translation>
    </message>
    <message>
        <source>Top Rated</source>
        <translation>I più votati</translation>
    </message>
    <message>
        <source>Your highest-rated recipes</source>
        <translation>Le ricette con la valutazione più alta</translation>
    </message>
    <message>
        <source>Quick &amp; Easy</source>
        <translation>Facili e veloci</translation>
    </message>
    <message>
        <source>Ready in 30 minutes or less</source>
        <translation>Pronte in 30 minuti o meno</translation>
    </message>
    <message>
        <source>Weekend Projects</source>
        <translation>Progetti per il weekend</translation>
    </message>
    <message>
        <source>Take your time with these rewarding recipes</source>
        <translation>Ricette che ripagano il tempo dedicato</translation>
    </message>
    <message numerus="yes">
        <source>%n delicious %1 recipes</source>
        <translation>
            <numerusform>%n ricetta deliziosa a tema “%1”</numerusform>
            <numerusform>%n ricette deliziose a tema “%1”</numerusform>
        </translation>
    </message>
    <message>
        <source>Hidden Gems</source>
        <translation>Gemme nascoste</translation>
    </message>
    <message>
        <source>Underrated recipes worth rediscovering</source>
        <translation>Ricette sottovalutate da riscoprire</translation>
    </message>
    <message>
        <source>Recently Added</source>
        <translation>Aggiunte di recente</translation>
    </message>
    <message>
        <source>Your latest recipe additions</source>
        <translation>Le ultime ricette aggiunte</translation>
    </message>
</context>
<context>
    <name>BottomBar</name>
    <message>
        <source>More</source>
        <translation>Altro</translation>
    </message>
</context>
<context>
    <name>CalendarHeader</name>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
</context>
<context>
    <name>Chip</name>
    <message>
        <source>Remove %1</source>
        <translation>Rimuovi %1</translation>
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
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>CookingMode</name>
    <message>
        <source>Cooking mode</source>
        <translation>Modalità cucina</translation>
    </message>
    <message>
        <source>Exit cooking mode</source>
        <translation>Esci dalla modalità cucina</translation>
    </message>
    <message>
        <source>Ingredients</source>
        <translation>Ingredienti</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Passaggio %1 di %2</translation>
    </message>
    <message>
        <source>No steps found</source>
        <translation>Nessun passaggio trovato</translation>
    </message>
    <message>
        <source>This recipe doesn&apos;t have directions yet</source>
        <translation>Questa ricetta non ha ancora un procedimento</translation>
    </message>
    <message>
        <source>Go to step %1</source>
        <translation>Vai al passaggio %1</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Use arrow keys to navigate</source>
        <translation>Usa i tasti freccia per spostarti</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
</context>
<context>
    <name>CopyField</name>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
</context>
<context>
    <name>Courses</name>
    <message>
        <source>Appetizer</source>
        <translation>Antipasto</translation>
    </message>
    <message>
        <source>Soup</source>
        <translation>Zuppa</translation>
    </message>
    <message>
        <source>Salad</source>
        <translation>Insalata</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Piatto principale</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>Dessert</source>
        <translation>Dolce</translation>
    </message>
    <message>
        <source>Drink</source>
        <translation>Bevanda</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
</context>
<context>
    <name>CreateMagazineDialog</name>
    <message>
        <source>Create Smart Magazine</source>
        <translation>Crea rivista intelligente</translation>
    </message>
    <message>
        <source>Define search criteria and your magazine will automatically update when new recipes match.</source>
        <translation>Imposta i criteri di ricerca: la rivista si aggiornerà da sola quando nuove ricette li soddisfano.</translation>
    </message>
    <message>
        <source>Magazine Name *</source>
        <translation>Nome della rivista *</translation>
    </message>
    <message>
        <source>e.g., Quick Weeknight Dinners</source>
        <translation>es. Cene veloci infrasettimanali</translation>
    </message>
    <message>
        <source>Search Criteria</source>
        <translation>Criteri di ricerca</translation>
    </message>
    <message>
        <source>Text Search</source>
        <translation>Ricerca testuale</translation>
    </message>
    <message>
        <source>Search in titles, ingredients, method...</source>
        <translation>Cerca in titoli, ingredienti, procedimento...</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Select tags...</source>
        <translation>Seleziona tag...</translation>
    </message>
    <message>
        <source>+%1 more</source>
        <translation>+%1 altri</translation>
    </message>
    <message>
        <source>Search tags...</source>
        <translation>Cerca tag...</translation>
    </message>
    <message>
        <source>No tags found.</source>
        <translation>Nessun tag trovato.</translation>
    </message>
    <message>
        <source>Minimum Rating: %1/10</source>
        <translation>Valutazione minima: %1/10</translation>
    </message>
    <message>
        <source>Minimum Rating: Any</source>
        <translation>Valutazione minima: qualsiasi</translation>
    </message>
    <message>
        <source>Maximum Cook Time</source>
        <translation>Tempo di cottura massimo</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>Qualsiasi durata</translation>
    </message>
    <message>
        <source>15 minutes or less</source>
        <translation>15 minuti o meno</translation>
    </message>
    <message>
        <source>30 minutes or less</source>
        <translation>30 minuti o meno</translation>
    </message>
    <message>
        <source>45 minutes or less</source>
        <translation>45 minuti o meno</translation>
    </message>
    <message>
        <source>1 hour or less</source>
        <translation>1 ora o meno</translation>
    </message>
    <message>
        <source>1.5 hours or less</source>
        <translation>1,5 ore o meno</translation>
    </message>
    <message>
        <source>2 hours or less</source>
        <translation>2 ore o meno</translation>
    </message>
    <message>
        <source>Matching Recipes</source>
        <translation>Ricette corrispondenti</translation>
    </message>
    <message numerus="yes">
        <source>%n recipes</source>
        <translation>
            <numerusform>%n ricetta</numerusform>
            <numerusform>%n ricette</numerusform>
        </translation>
    </message>
    <message>
        <source>Set search criteria to see matching recipes</source>
        <translation>Imposta i criteri per vedere le ricette corrispondenti</translation>
    </message>
    <message>
        <source>No recipes match your criteria
Try adjusting your search</source>
        <translation>Nessuna ricetta corrisponde ai criteri
Prova a modificare la ricerca</translation>
    </message>
    <message numerus="yes">
        <source>+%n more recipes</source>
        <translation>
            <numerusform>+%n altra ricetta</numerusform>
            <numerusform>+%n altre ricette</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>DatePickerCalendar</name>
    <message>
        <source>Previous month</source>
        <translation>Mese precedente</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mese successivo</translation>
    </message>
</context>
<context>
    <name>DayCell</name>
    <message>
        <source>Add meal</source>
        <translation>Aggiungi pasto</translation>
    </message>
    <message>
        <source>+%1 more</source>
        <translation>+%1 altri</translation>
    </message>
</context>
<context>
    <name>DayDetailSheet</name>
    <message>
        <source>Day detail</source>
        <translation>Dettaglio giorno</translation>
    </message>
    <message>
        <source>No meals planned</source>
        <translation>Nessun pasto pianificato</translation>
    </message>
    <message>
        <source>Add a recipe to get started</source>
        <translation>Aggiungi una ricetta per iniziare</translation>
    </message>
    <message>
        <source>Add Recipe</source>
        <translation>Aggiungi ricetta</translation>
    </message>
</context>
<context>
    <name>EmptyLibrary</name>
    <message>
        <source>No matching recipes</source>
        <translation>Nessuna ricetta corrispondente</translation>
    </message>
    <message>
        <source>No recipes yet</source>
        <translation>Ancora nessuna ricetta</translation>
    </message>
    <message>
        <source>Try adjusting your search or filters to find what you&apos;re looking for</source>
        <translation>Modifica la ricerca o i filtri per trovare ciò che cerchi</translation>
    </message>
    <message>
        <source>Get started by adding your first recipe or importing from another app</source>
        <translation>Inizia aggiungendo la prima ricetta o importando da un&apos;altra app</translation>
    </message>
    <message>
        <source>Clear Filters</source>
        <translation>Azzera filtri</translation>
    </message>
    <message>
        <source>Import from URL</source>
        <translation>Importa da URL</translation>
    </message>
    <message>
        <source>Import File</source>
        <translation>Importa file</translation>
    </message>
    <message>
        <source>Add Recipe</source>
        <translation>Aggiungi ricetta</translation>
    </message>
</context>
<context>
    <name>ErrorPanel</name>
    <message>
        <source>Something went wrong</source>
        <translation>Si è verificato un problema</translation>
    </message>
    <message>
        <source>An unexpected error occurred. Please try again.</source>
        <translation>Si è verificato un errore imprevisto. Riprova.</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>Torna alla home</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Riprova</translation>
    </message>
</context>
<context>
    <name>ExportProgressDialog</name>
    <message>
        <source>Exporting Recipes</source>
        <translation>Esportazione delle ricette</translation>
    </message>
    <message>
        <source>%1 of %2 recipes written</source>
        <translation>%1 di %2 ricette scritte</translation>
    </message>
    <message>
        <source>Reading recipes...</source>
        <translation>Lettura delle ricette...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>FileImportDialog</name>
    <message>
        <source>Import Recipes</source>
        <translation>Importa ricette</translation>
    </message>
    <message>
        <source>Import your recipes from Paprika or other supported apps.</source>
        <translation>Importa le ricette da Paprika o da altre app supportate.</translation>
    </message>
    <message>
        <source>Drop your file here or click to browse</source>
        <translation>Trascina qui il file o fai clic per sceglierlo</translation>
    </message>
    <message>
        <source>Supports: %1</source>
        <translation>Formati supportati: %1</translation>
    </message>
    <message>
        <source>Choose different file</source>
        <translation>Scegli un altro file</translation>
    </message>
    <message>
        <source>Import Complete!</source>
        <translation>Importazione completata!</translation>
    </message>
    <message>
        <source>Import Finished with Errors</source>
        <translation>Importazione completata con errori</translation>
    </message>
    <message>
        <source>Successfully imported &lt;b&gt;%1&lt;/b&gt; recipes (%2 failed)</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; ricette importate correttamente (%2 non riuscite)</translation>
    </message>
    <message>
        <source>Successfully imported &lt;b&gt;%1&lt;/b&gt; recipes</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; ricette importate correttamente</translation>
    </message>
    <message>
        <source>Errors:</source>
        <translation>Errori:</translation>
    </message>
    <message>
        <source>...and %1 more</source>
        <translation>...e altri %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Import More</source>
        <translation>Importa altre</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Unsupported file</source>
        <translation>File non supportato</translation>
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
        <translation>È stato rilevato un link di sincronizzazione. Sincronizzare i dati con questo dispositivo? I dati attuali verranno sostituiti.</translation>
    </message>
    <message>
        <source>Syncing data...</source>
        <translation>Sincronizzazione dei dati...</translation>
    </message>
    <message>
        <source>Invalid mnemonic phrase. Please check and try again.</source>
        <translation>Frase di recupero non valida. Controlla e riprova.</translation>
    </message>
    <message>
        <source>Failed to create recipe</source>
        <translation>Impossibile creare la ricetta</translation>
    </message>
</context>
<context>
    <name>GroceriesPage</name>
    <message>
        <source>Groceries</source>
        <translation>Spesa</translation>
    </message>
    <message>
        <source>Grocery list not found: %1</source>
        <translation>Lista della spesa non trovata: %1</translation>
    </message>
    <message>
        <source>Grocery Lists</source>
        <translation>Liste della spesa</translation>
    </message>
    <message>
        <source>New List</source>
        <translation>Nuova lista</translation>
    </message>
    <message>
        <source>List options</source>
        <translation>Opzioni lista</translation>
    </message>
    <message>
        <source>No grocery lists yet</source>
        <translation>Ancora nessuna lista della spesa</translation>
    </message>
    <message>
        <source>Rename list</source>
        <translation>Rinomina lista</translation>
    </message>
    <message>
        <source>Clear purchased</source>
        <translation>Rimuovi acquistati</translation>
    </message>
    <message>
        <source>Clear all items</source>
        <translation>Rimuovi tutti gli articoli</translation>
    </message>
    <message>
        <source>Delete list</source>
        <translation>Elimina lista</translation>
    </message>
    <message>
        <source>Select a grocery list to view</source>
        <translation>Seleziona una lista della spesa da visualizzare</translation>
    </message>
    <message>
        <source>or create a new one</source>
        <translation>o creane una nuova</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n items checked</source>
        <translation>
            <numerusform>%1 su %n articolo spuntato</numerusform>
            <numerusform>%1 su %n articoli spuntati</numerusform>
        </translation>
    </message>
    <message>
        <source>Add an item...</source>
        <translation>Aggiungi un articolo...</translation>
    </message>
    <message>
        <source>Auto-detect</source>
        <translation>Rilevamento automatico</translation>
    </message>
    <message>
        <source>Aisle</source>
        <translation>Reparto</translation>
    </message>
    <message>
        <source>Add item</source>
        <translation>Aggiungi articolo</translation>
    </message>
    <message>
        <source>No items yet</source>
        <translation>Ancora nessun articolo</translation>
    </message>
    <message>
        <source>Add items manually or from your recipes</source>
        <translation>Aggiungi articoli a mano o dalle ricette</translation>
    </message>
    <message>
        <source>Create New Grocery List</source>
        <translation>Crea nuova lista della spesa</translation>
    </message>
    <message>
        <source>List name...</source>
        <translation>Nome della lista...</translation>
    </message>
    <message>
        <source>Create List</source>
        <translation>Crea lista</translation>
    </message>
    <message>
        <source>Rename Grocery List</source>
        <translation>Rinomina lista della spesa</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>%1, shared in %2</source>
        <translation>%1, condivisa in %2</translation>
    </message>
    <message>
        <source>Share List...</source>
        <translation>Condividi lista...</translation>
    </message>
    <message>
        <source>Only me</source>
        <translation>Solo io</translation>
    </message>
    <message>
        <source>Shared with</source>
        <translation>Condivisa con</translation>
    </message>
    <message>
        <source>Share Grocery List</source>
        <translation>Condividi lista della spesa</translation>
    </message>
    <message>
        <source>Everyone in the space will see and change this list.</source>
        <translation>Tutti nello spazio vedranno e potranno modificare questa lista.</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spazio</translation>
    </message>
    <message>
        <source>Share List</source>
        <translation>Condividi lista</translation>
    </message>
</context>
<context>
    <name>GroceryItemRow</name>
    <message>
        <source>Change aisle</source>
        <translation>Cambia reparto</translation>
    </message>
    <message>
        <source>Delete item</source>
        <translation>Elimina articolo</translation>
    </message>
    <message numerus="yes">
        <source>From %n recipes</source>
        <translation>
            <numerusform>Da %n ricetta</numerusform>
            <numerusform>Da %n ricette</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GroceryListChoice</name>
    <message>
        <source>Select a list</source>
        <translation>Seleziona una lista</translation>
    </message>
    <message>
        <source>Or create a new list</source>
        <translation>Oppure crea una nuova lista</translation>
    </message>
    <message>
        <source>New list name...</source>
        <translation>Nome della nuova lista...</translation>
    </message>
    <message>
        <source>Create list and add</source>
        <translation>Crea lista e aggiungi</translation>
    </message>
    <message>
        <source>%1 (shared: %2)</source>
        <translation>%1 (condivisa: %2)</translation>
    </message>
</context>
<context>
    <name>GroceryLists</name>
    <message>
        <source>Groceries</source>
        <translation>Spesa</translation>
    </message>
</context>
<context>
    <name>HouseholdInvite</name>
    <message>
        <source>This is not a household invite.</source>
        <translation>Questo non è un invito a una casa.</translation>
    </message>
    <message>
        <source>This invite link is damaged. Ask for a new one.</source>
        <translation>Questo link di invito è danneggiato. Chiedine uno nuovo.</translation>
    </message>
    <message>
        <source>This invite has expired. Ask for a new one.</source>
        <translation>Questo invito è scaduto. Chiedine uno nuovo.</translation>
    </message>
</context>
<context>
    <name>HouseholdSection</name>
    <message>
        <source>Created “%1”.</source>
        <translation>“%1” creato.</translation>
    </message>
    <message>
        <source>You left the space.</source>
        <translation>Hai lasciato lo spazio.</translation>
    </message>
    <message>
        <source>Removed. The space has a new key.</source>
        <translation>Membro rimosso. Lo spazio ha una nuova chiave.</translation>
    </message>
    <message>
        <source>New Space...</source>
        <translation>Nuovo spazio...</translation>
    </message>
    <message>
        <source>Join with Invite...</source>
        <translation>Unisciti con un invito...</translation>
    </message>
    <message>
        <source>Can&apos;t reach the relay: %1</source>
        <translation>Impossibile raggiungere il relay: %1</translation>
    </message>
    <message>
        <source>Can&apos;t reach the relay</source>
        <translation>Impossibile raggiungere il relay</translation>
    </message>
    <message>
        <source>You are not in a shared space yet. Create one and invite the people you live with, or join with an invite you received.</source>
        <translation>Non sei ancora in uno spazio condiviso. Creane uno e invita le persone con cui vivi, oppure unisciti con un invito che hai ricevuto.</translation>
    </message>
    <message>
        <source>New Space</source>
        <translation>Nuovo spazio</translation>
    </message>
    <message>
        <source>A space shares grocery lists and meal plans with the people you invite.</source>
        <translation>Uno spazio condivide liste della spesa e piani pasti con le persone che inviti.</translation>
    </message>
    <message>
        <source>Name of the space</source>
        <translation>Nome dello spazio</translation>
    </message>
    <message>
        <source>Our Kitchen</source>
        <translation>La nostra cucina</translation>
    </message>
    <message>
        <source>Your name in the space</source>
        <translation>Il tuo nome nello spazio</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Il tuo nome</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Invite to “%1”</source>
        <translation>Invita in “%1”</translation>
    </message>
    <message>
        <source>Choose how long the invite stays valid. It can be used once.</source>
        <translation>Scegli per quanto tempo l&apos;invito resta valido. Può essere usato una sola volta.</translation>
    </message>
    <message>
        <source>Let the person you invite scan this code, or send them the link.</source>
        <translation>Fai scansionare questo codice alla persona che inviti, oppure inviale il link.</translation>
    </message>
    <message>
        <source>Valid for</source>
        <translation>Valido per</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 giorno</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 giorni</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 giorni</translation>
    </message>
    <message>
        <source>Never expires</source>
        <translation>Non scade mai</translation>
    </message>
    <message>
        <source>Invite QR code</source>
        <translation>Codice QR dell&apos;invito</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copia link</translation>
    </message>
    <message>
        <source>Anyone with this link can join your household until it is used or expires. Share it only with the person you invite.</source>
        <translation>Chiunque abbia questo link può unirsi alla tua casa finché non viene usato o scade. Condividilo solo con la persona che inviti.</translation>
    </message>
    <message>
        <source>Create Link</source>
        <translation>Crea link</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Join a Space</source>
        <translation>Unisciti a uno spazio</translation>
    </message>
    <message>
        <source>Join with Invite</source>
        <translation>Unisciti con un invito</translation>
    </message>
    <message>
        <source>Paste the invite link you received, or scan its QR code.</source>
        <translation>Incolla il link di invito che hai ricevuto o scansiona il suo codice QR.</translation>
    </message>
    <message>
        <source>Paste invite link...</source>
        <translation>Incolla link di invito...</translation>
    </message>
    <message>
        <source>Scan...</source>
        <translation>Scansiona...</translation>
    </message>
    <message>
        <source>Join “%1”, invited by %2?</source>
        <translation>Unirti a “%1”, su invito di %2?</translation>
    </message>
    <message>
        <source>The invite is valid until %1.</source>
        <translation>L&apos;invito è valido fino al %1.</translation>
    </message>
    <message>
        <source>The invite does not expire.</source>
        <translation>L&apos;invito non scade.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Unisciti</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Scan Invite</source>
        <translation>Scansiona invito</translation>
    </message>
    <message>
        <source>Point your camera at the invite&apos;s QR code.</source>
        <translation>Inquadra il codice QR dell&apos;invito con la fotocamera.</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Leave “%1”?</source>
        <translation>Uscire da “%1”?</translation>
    </message>
    <message>
        <source>Its shared lists and plans leave this device. To come back, you need a new invite.</source>
        <translation>Le liste e i piani condivisi dello spazio verranno rimossi da questo dispositivo. Per tornare ti servirà un nuovo invito.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Remove %1 from “%2”?</source>
        <translation>Rimuovere %1 da “%2”?</translation>
    </message>
    <message>
        <source>The space gets a new key that %1 will not have. %1 keeps what they had until now, but sees nothing new.</source>
        <translation>Lo spazio riceve una nuova chiave che %1 non avrà. %1 conserva ciò che aveva finora, ma non vedrà nulla di nuovo.</translation>
    </message>
</context>
<context>
    <name>ImageArea</name>
    <message>
        <source>Upload recipe image</source>
        <translation>Carica immagine della ricetta</translation>
    </message>
    <message>
        <source>Recipe image</source>
        <translation>Immagine della ricetta</translation>
    </message>
    <message>
        <source>Manage Images</source>
        <translation>Gestisci immagini</translation>
    </message>
    <message>
        <source>Edit Image</source>
        <translation>Modifica immagine</translation>
    </message>
</context>
<context>
    <name>ImageDialog</name>
    <message>
        <source>Manage Images</source>
        <translation>Gestisci immagini</translation>
    </message>
    <message>
        <source>Add images to your recipe</source>
        <translation>Aggiungi immagini alla ricetta</translation>
    </message>
    <message>
        <source>1 image - use arrows to reorder, first image is the main image</source>
        <translation>1 immagine – riordina con le frecce, la prima è l&apos;immagine principale</translation>
    </message>
    <message numerus="yes">
        <source>%n images - use arrows to reorder, first image is the main image</source>
        <translation>
            <numerusform>%n immagine – riordina con le frecce, la prima è l&apos;immagine principale</numerusform>
            <numerusform>%n immagini – riordina con le frecce, la prima è l&apos;immagine principale</numerusform>
        </translation>
    </message>
    <message>
        <source>No images yet</source>
        <translation>Ancora nessuna immagine</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principale</translation>
    </message>
    <message>
        <source>Move up (make main)</source>
        <translation>Sposta su (rendi principale)</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <source>Delete image</source>
        <translation>Elimina immagine</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Caricamento...</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>Aggiungi immagine</translation>
    </message>
    <message>
        <source>Delete Image</source>
        <translation>Elimina immagine</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this image? This action cannot be undone.</source>
        <translation>Eliminare questa immagine? L&apos;azione non può essere annullata.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>ImportPage</name>
    <message>
        <source>Importing recipe...</source>
        <translation>Importazione della ricetta...</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>Importazione non riuscita</translation>
    </message>
    <message>
        <source>Go to Recipes</source>
        <translation>Vai alle ricette</translation>
    </message>
</context>
<context>
    <name>IngredientList</name>
    <message>
        <source>Tap to add ingredients...</source>
        <translation>Fai clic per aggiungere ingredienti...</translation>
    </message>
    <message>
        <source>One ingredient per line. Tap outside to save.</source>
        <translation>Un ingrediente per riga. Fai clic fuori per salvare.</translation>
    </message>
</context>
<context>
    <name>IngredientPanel</name>
    <message>
        <source>Ingredients</source>
        <translation>Ingredienti</translation>
    </message>
    <message>
        <source>%1/%2 done</source>
        <translation>%1/%2 completati</translation>
    </message>
    <message>
        <source>Servings:</source>
        <translation>Porzioni:</translation>
    </message>
</context>
<context>
    <name>LibraryFilters</name>
    <message>
        <source>Any</source>
        <translation>Qualsiasi</translation>
    </message>
    <message>
        <source>2+ hrs</source>
        <translation>2+ ore</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <translation>%1 h %2 min</translation>
    </message>
</context>
<context>
    <name>LibraryPage</name>
    <message>
        <source>Recipes</source>
        <translation>Ricette</translation>
    </message>
    <message>
        <source>Search recipes...</source>
        <translation>Cerca ricette...</translation>
    </message>
    <message>
        <source>Search recipes</source>
        <translation>Cerca ricette</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Cancella ricerca</translation>
    </message>
    <message>
        <source>High Rated</source>
        <translation>Più votate</translation>
    </message>
    <message>
        <source>Quick Meals</source>
        <translation>Piatti veloci</translation>
    </message>
    <message>
        <source>Advanced filters</source>
        <translation>Filtri avanzati</translation>
    </message>
    <message>
        <source>All Recipes</source>
        <translation>Tutte le ricette</translation>
    </message>
    <message>
        <source>1 recipe</source>
        <translation>1 ricetta</translation>
    </message>
    <message numerus="yes">
        <source>%n recipes</source>
        <translation>
            <numerusform>%n ricetta</numerusform>
            <numerusform>%n ricette</numerusform>
        </translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Esporta...</translation>
    </message>
    <message>
        <source>Export the shown recipes</source>
        <translation>Esporta le ricette visualizzate</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Import from URL</source>
        <translation>Importa da URL</translation>
    </message>
    <message>
        <source>Import File</source>
        <translation>Importa file</translation>
    </message>
    <message>
        <source>Alphabetical</source>
        <translation>Alfabetico</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Valutazione</translation>
    </message>
    <message>
        <source>Recently Added</source>
        <translation>Aggiunte di recente</translation>
    </message>
    <message>
        <source>Cook Time</source>
        <translation>Tempo di cottura</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Decrescente</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Crescente</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Vista griglia</translation>
    </message>
    <message>
        <source>List view</source>
        <translation>Vista elenco</translation>
    </message>
    <message>
        <source>No recipes found</source>
        <translation>Nessuna ricetta trovata</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Ricerca in corso...</translation>
    </message>
</context>
<context>
    <name>MagazineCard</name>
    <message>
        <source>Open %1 magazine</source>
        <translation>Apri la rivista “%1”</translation>
    </message>
    <message>
        <source>Cover for %1</source>
        <translation>Copertina di “%1”</translation>
    </message>
    <message numerus="yes">
        <source>%n recipes</source>
        <translation>
            <numerusform>%n ricetta</numerusform>
            <numerusform>%n ricette</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MagazineReader</name>
    <message>
        <source>Cover</source>
        <translation>Copertina</translation>
    </message>
</context>
<context>
    <name>MagazinesPage</name>
    <message>
        <source>Magazines</source>
        <translation>Riviste</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuova</translation>
    </message>
    <message>
        <source>Your Magazines</source>
        <translation>Riviste personali</translation>
    </message>
    <message>
        <source>Discover</source>
        <translation>Scopri</translation>
    </message>
    <message>
        <source>No magazines yet</source>
        <translation>Ancora nessuna rivista</translation>
    </message>
    <message>
        <source>Create your own magazine by selecting recipes, or add more recipes with tags to see auto-generated magazines.</source>
        <translation>Crea una rivista personale selezionando le ricette, oppure aggiungi altre ricette con tag per vedere le riviste generate automaticamente.</translation>
    </message>
    <message>
        <source>Create Your First Magazine</source>
        <translation>Crea la prima rivista</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this magazine? This action cannot be undone. The recipes themselves will not be deleted.</source>
        <translation>Eliminare questa rivista? L&apos;azione non può essere annullata. Le ricette non verranno eliminate.</translation>
    </message>
    <message>
        <source>Delete Magazine</source>
        <translation>Elimina rivista</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>MealCalendar</name>
    <message>
        <source>Breakfast</source>
        <translation>Colazione</translation>
    </message>
    <message>
        <source>breakfast</source>
        <translation>colazione</translation>
    </message>
    <message>
        <source>Lunch</source>
        <translation>Pranzo</translation>
    </message>
    <message>
        <source>lunch</source>
        <translation>pranzo</translation>
    </message>
    <message>
        <source>Dinner</source>
        <translation>Cena</translation>
    </message>
    <message>
        <source>dinner</source>
        <translation>cena</translation>
    </message>
    <message>
        <source>Snack</source>
        <translation>Spuntino</translation>
    </message>
    <message>
        <source>snack</source>
        <translation>spuntino</translation>
    </message>
</context>
<context>
    <name>MealCard</name>
    <message>
        <source>Remove meal</source>
        <translation>Rimuovi pasto</translation>
    </message>
</context>
<context>
    <name>MealChip</name>
    <message>
        <source>Delete meal</source>
        <translation>Elimina pasto</translation>
    </message>
</context>
<context>
    <name>MealPlanStore</name>
    <message>
        <source>Failed to create meal plan</source>
        <translation>Impossibile creare il piano pasti</translation>
    </message>
    <message>
        <source>Failed to add meal plan item</source>
        <translation>Impossibile aggiungere il pasto al piano</translation>
    </message>
    <message>
        <source>Unknown Recipe</source>
        <translation>Ricetta sconosciuta</translation>
    </message>
</context>
<context>
    <name>MealPlansPage</name>
    <message>
        <source>Meal Plans</source>
        <translation>Piano pasti</translation>
    </message>
    <message>
        <source>Month view</source>
        <translation>Vista mese</translation>
    </message>
    <message>
        <source>Week view</source>
        <translation>Vista settimana</translation>
    </message>
    <message>
        <source>Add to Grocery List</source>
        <translation>Aggiungi alla lista della spesa</translation>
    </message>
    <message>
        <source>Add Recipe to Meal Plan</source>
        <translation>Aggiungi ricetta al piano pasti</translation>
    </message>
    <message>
        <source>Whose meal plan</source>
        <translation>Di chi è il piano pasti</translation>
    </message>
</context>
<context>
    <name>MealScheduler</name>
    <message>
        <source>Scheduled &quot;%1&quot; for %2
%3</source>
        <translation>“%1” pianificato per %2
%3</translation>
    </message>
</context>
<context>
    <name>MenusPage</name>
    <message>
        <source>Menus</source>
        <translation>Menu</translation>
    </message>
    <message numerus="yes">
        <source>%n recipe</source>
        <translation>
            <numerusform>%n ricetta</numerusform>
            <numerusform>%n ricette</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recipes</source>
        <translation>
            <numerusform>%n ricetta</numerusform>
            <numerusform>%n ricette</numerusform>
        </translation>
    </message>
    <message>
        <source>New Menu</source>
        <translation>Nuovo menu</translation>
    </message>
    <message>
        <source>No menus yet</source>
        <translation>Ancora nessun menu</translation>
    </message>
    <message>
        <source>Create a menu for your next dinner party</source>
        <translation>Crea un menu per la prossima cena con ospiti</translation>
    </message>
    <message>
        <source>Select a menu to view</source>
        <translation>Seleziona un menu da visualizzare</translation>
    </message>
    <message>
        <source>or create a new one</source>
        <translation>o creane uno nuovo</translation>
    </message>
    <message>
        <source>Menu Details</source>
        <translation>Dettagli del menu</translation>
    </message>
    <message>
        <source>Add Recipe</source>
        <translation>Aggiungi ricetta</translation>
    </message>
    <message>
        <source>To Grocery</source>
        <translation>Alla spesa</translation>
    </message>
    <message>
        <source>Delete menu</source>
        <translation>Elimina menu</translation>
    </message>
    <message>
        <source>Remove from menu</source>
        <translation>Rimuovi dal menu</translation>
    </message>
    <message>
        <source>No recipes in this menu yet</source>
        <translation>Ancora nessuna ricetta in questo menu</translation>
    </message>
    <message>
        <source>Add some recipes to get started</source>
        <translation>Aggiungi qualche ricetta per iniziare</translation>
    </message>
    <message>
        <source>Add Recipe to Menu</source>
        <translation>Aggiungi ricetta al menu</translation>
    </message>
    <message>
        <source>Add to Grocery List</source>
        <translation>Aggiungi alla lista della spesa</translation>
    </message>
    <message numerus="yes">
        <source>Add %1 ingredients from %n recipes to a grocery list</source>
        <translation>
            <numerusform>Aggiungi %1 ingredienti da %n ricetta a una lista della spesa</numerusform>
            <numerusform>Aggiungi %1 ingredienti da %n ricette a una lista della spesa</numerusform>
        </translation>
    </message>
    <message>
        <source>Create New Menu</source>
        <translation>Crea nuovo menu</translation>
    </message>
    <message>
        <source>Menu Name</source>
        <translation>Nome del menu</translation>
    </message>
    <message>
        <source>e.g., Thanksgiving Dinner 2024</source>
        <translation>es. Cena di Natale 2024</translation>
    </message>
    <message>
        <source>Occasion (optional)</source>
        <translation>Occasione (facoltativa)</translation>
    </message>
    <message>
        <source>e.g., Holiday, Dinner Party, BBQ</source>
        <translation>es. Festività, cena con ospiti, grigliata</translation>
    </message>
    <message>
        <source>Create Menu</source>
        <translation>Crea menu</translation>
    </message>
</context>
<context>
    <name>MethodEditorView</name>
    <message>
        <source>Paragraph</source>
        <translation>Paragrafo</translation>
    </message>
    <message>
        <source>Heading 1</source>
        <translation>Titolo 1</translation>
    </message>
    <message>
        <source>Heading 2</source>
        <translation>Titolo 2</translation>
    </message>
    <message>
        <source>Heading 3</source>
        <translation>Titolo 3</translation>
    </message>
    <message>
        <source>Toggle bold</source>
        <translation>Grassetto</translation>
    </message>
    <message>
        <source>Toggle italic</source>
        <translation>Corsivo</translation>
    </message>
    <message>
        <source>Toggle bullet list</source>
        <translation>Elenco puntato</translation>
    </message>
    <message>
        <source>Toggle ordered list</source>
        <translation>Elenco numerato</translation>
    </message>
    <message>
        <source>Toggle blockquote</source>
        <translation>Citazione</translation>
    </message>
    <message>
        <source>Insert horizontal rule</source>
        <translation>Inserisci linea orizzontale</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
</context>
<context>
    <name>MonthGroceryDialog</name>
    <message>
        <source>Add to Grocery List</source>
        <translation>Aggiungi alla lista della spesa</translation>
    </message>
    <message>
        <source>Add %1 ingredients from %2 scheduled recipes to a grocery list</source>
        <translation>Aggiungi %1 ingredienti da %2 ricette pianificate a una lista della spesa</translation>
    </message>
    <message>
        <source>Recipes to add:</source>
        <translation>Ricette da aggiungere:</translation>
    </message>
</context>
<context>
    <name>MonthView</name>
    <message>
        <source>Previous month</source>
        <translation>Mese precedente</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mese successivo</translation>
    </message>
</context>
<context>
    <name>MoreSheet</name>
    <message>
        <source>More</source>
        <translation>Altro</translation>
    </message>
</context>
<context>
    <name>Navigation</name>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Groceries</source>
        <translation>Spesa</translation>
    </message>
    <message>
        <source>Magazines</source>
        <translation>Riviste</translation>
    </message>
    <message>
        <source>Meal Plans</source>
        <translation>Piano pasti</translation>
    </message>
    <message>
        <source>Plans</source>
        <translation>Piano</translation>
    </message>
    <message>
        <source>Menus</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Recipes</source>
        <translation>Ricette</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
</context>
<context>
    <name>RatingControl</name>
    <message>
        <source>Rating</source>
        <translation>Valutazione</translation>
    </message>
</context>
<context>
    <name>ReaderCover</name>
    <message numerus="yes">
        <source>%n Recipe</source>
        <translation>
            <numerusform>%n ricetta</numerusform>
            <numerusform>%n ricette</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Recipes</source>
        <translation>
            <numerusform>%n ricetta</numerusform>
            <numerusform>%n ricette</numerusform>
        </translation>
    </message>
    <message>
        <source>Start Reading</source>
        <translation>Inizia a leggere</translation>
    </message>
    <message>
        <source>Swipe to navigate</source>
        <translation>Scorri per sfogliare</translation>
    </message>
    <message>
        <source>Delete Magazine</source>
        <translation>Elimina rivista</translation>
    </message>
</context>
<context>
    <name>ReaderRecipePage</name>
    <message>
        <source>Add to grocery list</source>
        <translation>Aggiungi alla lista della spesa</translation>
    </message>
    <message>
        <source>Schedule meal</source>
        <translation>Pianifica pasto</translation>
    </message>
    <message>
        <source>Ingredients</source>
        <translation>Ingredienti</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Procedimento</translation>
    </message>
</context>
<context>
    <name>RecipeBody</name>
    <message>
        <source>Recipe Title</source>
        <translation>Titolo della ricetta</translation>
    </message>
    <message>
        <source>Add a description...</source>
        <translation>Aggiungi una descrizione...</translation>
    </message>
    <message>
        <source>Prep &amp; Cook Times</source>
        <translation>Tempi di preparazione e cottura</translation>
    </message>
    <message>
        <source>Servings</source>
        <translation>Porzioni</translation>
    </message>
    <message>
        <source>e.g. 4</source>
        <translation>es. 4</translation>
    </message>
    <message>
        <source>Prep Time</source>
        <translation>Tempo di preparazione</translation>
    </message>
    <message>
        <source>e.g. 15 mins</source>
        <translation>es. 15 min</translation>
    </message>
    <message>
        <source>Cook Time</source>
        <translation>Tempo di cottura</translation>
    </message>
    <message>
        <source>e.g. 30 mins</source>
        <translation>es. 30 min</translation>
    </message>
    <message>
        <source>Total Time</source>
        <translation>Tempo totale</translation>
    </message>
    <message>
        <source>e.g. 45 mins</source>
        <translation>es. 45 min</translation>
    </message>
    <message>
        <source>Source &amp; Tags</source>
        <translation>Fonte e tag</translation>
    </message>
    <message>
        <source>Source URL</source>
        <translation>URL di origine</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Ingredients</source>
        <translation>Ingredienti</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Procedimento</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Tips, changes, how it keeps...</source>
        <translation>Consigli, varianti, conservazione...</translation>
    </message>
    <message>
        <source>Nutrition</source>
        <translation>Valori nutrizionali</translation>
    </message>
    <message>
        <source>e.g. Calories: 320</source>
        <translation>es. Calorie: 320</translation>
    </message>
    <message>
        <source>Add Notes</source>
        <translation>Aggiungi note</translation>
    </message>
    <message>
        <source>Add Nutrition</source>
        <translation>Aggiungi valori nutrizionali</translation>
    </message>
</context>
<context>
    <name>RecipeExport</name>
    <message>
        <source>Prep: %1</source>
        <translation>Preparazione: %1</translation>
    </message>
    <message>
        <source>Cook: %1</source>
        <translation>Cottura: %1</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Totale: %1</translation>
    </message>
    <message>
        <source>Servings: %1</source>
        <translation>Porzioni: %1</translation>
    </message>
    <message>
        <source>Ingredients</source>
        <translation>Ingredienti</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Procedimento</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Nutrition</source>
        <translation>Valori nutrizionali</translation>
    </message>
    <message>
        <source>Source: %1</source>
        <translation>Fonte: %1</translation>
    </message>
    <message>
        <source>Prep Time: %1</source>
        <translation>Tempo di preparazione: %1</translation>
    </message>
    <message>
        <source>Cook Time: %1</source>
        <translation>Tempo di cottura: %1</translation>
    </message>
    <message>
        <source>Total Time: %1</source>
        <translation>Tempo totale: %1</translation>
    </message>
    <message>
        <source>Ingredients:</source>
        <translation>Ingredienti:</translation>
    </message>
    <message>
        <source>Method:</source>
        <translation>Procedimento:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>Nutrition:</source>
        <translation>Valori nutrizionali:</translation>
    </message>
</context>
<context>
    <name>RecipeExporter</name>
    <message>
        <source>The recipes could not be read</source>
        <translation>Impossibile leggere le ricette</translation>
    </message>
    <message>
        <source>Recipes (%1)</source>
        <translation>Ricette (%1)</translation>
    </message>
    <message>
        <source>Could not compress the recipe &quot;%1&quot;</source>
        <translation>Impossibile comprimere la ricetta “%1”</translation>
    </message>
    <message>
        <source>None of the chosen recipes exist</source>
        <translation>Nessuna delle ricette scelte esiste</translation>
    </message>
</context>
<context>
    <name>RecipeOperations</name>
    <message>
        <source>Failed to create recipe</source>
        <translation>Impossibile creare la ricetta</translation>
    </message>
    <message>
        <source>Invalid recipe tag data</source>
        <translation>Dati del tag non validi</translation>
    </message>
    <message>
        <source>Failed to create recipe tag</source>
        <translation>Impossibile creare il tag</translation>
    </message>
    <message>
        <source>Invalid image data</source>
        <translation>Dati dell&apos;immagine non validi</translation>
    </message>
    <message>
        <source>Failed to create image</source>
        <translation>Impossibile creare l&apos;immagine</translation>
    </message>
</context>
<context>
    <name>RecipePanel</name>
    <message>
        <source>Edit Recipe</source>
        <translation>Modifica ricetta</translation>
    </message>
    <message>
        <source>Cook</source>
        <translation>Cucina</translation>
    </message>
    <message>
        <source>Add to grocery list</source>
        <translation>Aggiungi alla lista della spesa</translation>
    </message>
    <message>
        <source>Schedule on meal plan</source>
        <translation>Aggiungi al piano pasti</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Altre opzioni</translation>
    </message>
    <message>
        <source>Add to Grocery List</source>
        <translation>Aggiungi alla lista della spesa</translation>
    </message>
    <message>
        <source>Schedule on Meal Plan</source>
        <translation>Aggiungi al piano pasti</translation>
    </message>
    <message>
        <source>Print Recipe</source>
        <translation>Stampa ricetta</translation>
    </message>
    <message>
        <source>Copy as Text</source>
        <translation>Copia come testo</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Esporta...</translation>
    </message>
    <message>
        <source>Delete Recipe</source>
        <translation>Elimina ricetta</translation>
    </message>
    <message>
        <source>In “%1”</source>
        <translation>In “%1”</translation>
    </message>
    <message>
        <source>Save to My Recipes</source>
        <translation>Salva nelle mie ricette</translation>
    </message>
</context>
<context>
    <name>RecipePicker</name>
    <message>
        <source>Add Recipe to Meal Plan</source>
        <translation>Aggiungi ricetta al piano pasti</translation>
    </message>
    <message>
        <source>Search and select a recipe to add to your meal plan</source>
        <translation>Cerca e seleziona una ricetta da aggiungere al piano pasti</translation>
    </message>
    <message>
        <source>Search recipes...</source>
        <translation>Cerca ricette...</translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation>Azzera filtri</translation>
    </message>
    <message>
        <source>High Rated</source>
        <translation>Più votate</translation>
    </message>
    <message>
        <source>Quick Meals</source>
        <translation>Piatti veloci</translation>
    </message>
    <message>
        <source>Tags (%1)</source>
        <translation>Tag (%1)</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Search tags...</source>
        <translation>Cerca tag...</translation>
    </message>
    <message>
        <source>No tags found.</source>
        <translation>Nessun tag trovato.</translation>
    </message>
    <message>
        <source>1 recipe</source>
        <translation>1 ricetta</translation>
    </message>
    <message>
        <source>%1 recipes</source>
        <translation>%1 ricette</translation>
    </message>
    <message>
        <source>No recipes found</source>
        <translation>Nessuna ricetta trovata</translation>
    </message>
    <message>
        <source>Loading recipes...</source>
        <translation>Caricamento delle ricette...</translation>
    </message>
</context>
<context>
    <name>ScannerDialog</name>
    <message>
        <source>Scan QR Code</source>
        <translation>Scansiona codice QR</translation>
    </message>
    <message>
        <source>Point your camera at a Pantrel sync QR code to sync your data.</source>
        <translation>Inquadra un codice QR di sincronizzazione Pantrel con la fotocamera per sincronizzare i dati.</translation>
    </message>
    <message>
        <source>Starting camera...</source>
        <translation>Avvio della fotocamera...</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Open Image...</source>
        <translation>Apri immagine...</translation>
    </message>
    <message>
        <source>Paste Image</source>
        <translation>Incolla immagine</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ScheduleMealDialog</name>
    <message>
        <source>Schedule on Meal Plan</source>
        <translation>Aggiungi al piano pasti</translation>
    </message>
    <message>
        <source>Add “%1” to your meal plan</source>
        <translation>Aggiungi “%1” al piano pasti</translation>
    </message>
    <message>
        <source>Meal Type</source>
        <translation>Tipo di pasto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Pianifica</translation>
    </message>
</context>
<context>
    <name>SearchableListPopup</name>
    <message>
        <source>Search...</source>
        <translation>Cerca...</translation>
    </message>
    <message>
        <source>No results.</source>
        <translation>Nessun risultato.</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Manage your sync settings and data</source>
        <translation>Gestisci la sincronizzazione e i dati</translation>
    </message>
    <message>
        <source>Sync Devices</source>
        <translation>Sincronizza dispositivi</translation>
    </message>
    <message>
        <source>Scan this QR code on another device to sync your recipes, or scan a code from another device to sync here.</source>
        <translation>Scansiona questo codice QR su un altro dispositivo per sincronizzare le ricette, oppure scansiona qui il codice di un altro dispositivo.</translation>
    </message>
    <message>
        <source>Scan QR Code from Another Device</source>
        <translation>Scansiona il codice QR di un altro dispositivo</translation>
    </message>
    <message>
        <source>Show My Sync Code</source>
        <translation>Mostra il mio codice</translation>
    </message>
    <message>
        <source>Sync QR code</source>
        <translation>Codice QR di sincronizzazione</translation>
    </message>
    <message>
        <source>Sync Link</source>
        <translation>Link di sincronizzazione</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copia link</translation>
    </message>
    <message>
        <source>Share this link or QR code to sync another device.</source>
        <translation>Condividi questo link o codice QR per sincronizzare un altro dispositivo.</translation>
    </message>
    <message>
        <source>Show Mnemonic</source>
        <translation>Mostra frase di recupero</translation>
    </message>
    <message>
        <source>Copy mnemonic</source>
        <translation>Copia frase</translation>
    </message>
    <message>
        <source>Keep this phrase secret. Anyone with it can access your data.</source>
        <translation>Tieni segreta questa frase: chiunque la conosca può accedere ai dati.</translation>
    </message>
    <message>
        <source>Enter Mnemonic Manually</source>
        <translation>Inserisci la frase manualmente</translation>
    </message>
    <message>
        <source>Enter mnemonic phrase...</source>
        <translation>Inserisci la frase di recupero...</translation>
    </message>
    <message>
        <source>Sync with this Mnemonic</source>
        <translation>Sincronizza con questa frase</translation>
    </message>
    <message>
        <source>Relay Server</source>
        <translation>Server relay</translation>
    </message>
    <message>
        <source>Configure which sync relay to connect to. Leave blank to use the default.</source>
        <translation>Scegli a quale relay di sincronizzazione connetterti. Lascia vuoto per usare quello predefinito.</translation>
    </message>
    <message>
        <source>Relay URL</source>
        <translation>URL del relay</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Token</translation>
    </message>
    <message>
        <source>Optional auth token</source>
        <translation>Token di accesso facoltativo</translation>
    </message>
    <message>
        <source>Save &amp; Reconnect</source>
        <translation>Salva e riconnetti</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Customize how recipes are displayed</source>
        <translation>Scegli come visualizzare le ricette</translation>
    </message>
    <message>
        <source>Measurement Units</source>
        <translation>Unità di misura</translation>
    </message>
    <message>
        <source>Convert ingredient quantities when viewing recipes</source>
        <translation>Converti le quantità degli ingredienti nelle ricette</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Originali</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metriche</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Imperiali</translation>
    </message>
    <message>
        <source>Inline Ingredient Quantities</source>
        <translation>Quantità nel testo</translation>
    </message>
    <message>
        <source>Show quantities from the ingredient list on highlighted ingredients in cooking mode steps</source>
        <translation>Nei passaggi della modalità cucina, mostra le quantità dell&apos;elenco ingredienti accanto agli ingredienti evidenziati</translation>
    </message>
    <message>
        <source>Import Ratings</source>
        <translation>Importa valutazioni</translation>
    </message>
    <message>
        <source>Include ratings when importing recipes from the web or Paprika</source>
        <translation>Includi le valutazioni quando importi ricette dal web o da Paprika</translation>
    </message>
    <message>
        <source>Trim &quot;Recipe&quot; from Names</source>
        <translation>Rimuovi “Recipe” dai nomi</translation>
    </message>
    <message>
        <source>Automatically remove &quot;Recipe&quot; from the beginning or end of imported recipe names</source>
        <translation>Rimuovi automaticamente “Recipe” dall&apos;inizio o dalla fine dei nomi delle ricette importate</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>The language of the interface, dates and ingredient lines on this device</source>
        <translation>La lingua dell&apos;interfaccia, delle date e delle righe degli ingredienti su questo dispositivo</translation>
    </message>
    <message>
        <source>The new language shows after Pantrel restarts.</source>
        <translation>La nuova lingua sarà attiva dopo il riavvio di Pantrel.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Riavvia ora</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>Organize recipes into categories and subcategories</source>
        <translation>Organizza le ricette in categorie e sottocategorie</translation>
    </message>
    <message>
        <source>No categories yet. Create your first one below.</source>
        <translation>Ancora nessuna categoria. Crea la prima qui sotto.</translation>
    </message>
    <message>
        <source>Delete category %1</source>
        <translation>Elimina la categoria %1</translation>
    </message>
    <message>
        <source>Category name...</source>
        <translation>Nome della categoria...</translation>
    </message>
    <message>
        <source>Parent category (optional)</source>
        <translation>Categoria superiore (facoltativa)</translation>
    </message>
    <message>
        <source>Add category</source>
        <translation>Aggiungi categoria</translation>
    </message>
    <message>
        <source>Import Recipes</source>
        <translation>Importa ricette</translation>
    </message>
    <message>
        <source>Import recipes from other apps or websites</source>
        <translation>Importa ricette da altre app o da siti web</translation>
    </message>
    <message>
        <source>Fix Image Sync</source>
        <translation>Ripara sincronizzazione immagini</translation>
    </message>
    <message>
        <source>Recompress oversized images so they sync between devices. Images over ~4MB can exceed the relay&apos;s message limit and fail to sync.</source>
        <translation>Ricomprimi le immagini troppo grandi per poterle sincronizzare tra dispositivi. Le immagini oltre ~4 MB possono superare il limite dei messaggi del relay e non venire sincronizzate.</translation>
    </message>
    <message>
        <source>Optimize Images for Sync</source>
        <translation>Ottimizza immagini per la sincronizzazione</translation>
    </message>
    <message>
        <source>Danger Zone</source>
        <translation>Zona pericolosa</translation>
    </message>
    <message>
        <source>Actions that will remove access to your current data</source>
        <translation>Azioni che rimuovono l&apos;accesso ai dati attuali</translation>
    </message>
    <message>
        <source>Start Fresh</source>
        <translation>Ricomincia da zero</translation>
    </message>
    <message>
        <source>Confirm Sync</source>
        <translation>Conferma sincronizzazione</translation>
    </message>
    <message>
        <source>This will replace your current data with data from the synced device. This action cannot be undone.</source>
        <translation>I dati attuali verranno sostituiti con quelli del dispositivo sincronizzato. L&apos;azione non può essere annullata.</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Sincronizza ora</translation>
    </message>
    <message>
        <source>Start with a new account?</source>
        <translation>Iniziare con un nuovo account?</translation>
    </message>
    <message>
        <source>This will generate a new sync code and create a fresh account. You will lose access to your current recipes, meal plans, and grocery lists on this device. If you have your current sync code saved, you can restore access later.</source>
        <translation>Verrà generato un nuovo codice di sincronizzazione e creato un nuovo account. Su questo dispositivo non sarà più possibile accedere alle ricette, ai piani pasti e alle liste della spesa attuali. Se il codice di sincronizzazione attuale è stato salvato, l&apos;accesso potrà essere ripristinato in seguito.</translation>
    </message>
    <message>
        <source>Syncing your data...</source>
        <translation>Sincronizzazione dei dati...</translation>
    </message>
    <message>
        <source>Please don&apos;t close the app</source>
        <translation>Non chiudere l&apos;app</translation>
    </message>
    <message>
        <source>Household</source>
        <translation>Casa</translation>
    </message>
    <message>
        <source>Share grocery lists and meal plans with the people you live with. Your own recipes stay yours.</source>
        <translation>Condividi liste della spesa e piani pasti con le persone con cui vivi. Le tue ricette restano tue.</translation>
    </message>
</context>
<context>
    <name>SettingsRules</name>
    <message>
        <source>Scanner element not found</source>
        <translation>Elemento scanner non trovato</translation>
    </message>
    <message>
        <source>Camera permission denied. Please allow camera access.</source>
        <translation>Accesso alla fotocamera negato. Consenti l&apos;accesso alla fotocamera.</translation>
    </message>
    <message>
        <source>No camera found. Please use a device with a camera.</source>
        <translation>Nessuna fotocamera trovata. Usa un dispositivo con fotocamera.</translation>
    </message>
    <message>
        <source>Failed to start camera</source>
        <translation>Impossibile avviare la fotocamera</translation>
    </message>
    <message>
        <source>All images are already optimized for sync.</source>
        <translation>Tutte le immagini sono già ottimizzate per la sincronizzazione.</translation>
    </message>
    <message>
        <source>Recompressed 1 image.</source>
        <translation>1 immagine ricompressa.</translation>
    </message>
    <message>
        <source>Recompressed %1 images.</source>
        <translation>%1 immagini ricompresse.</translation>
    </message>
    <message>
        <source> %1 failed.</source>
        <translation> %1 non riuscite.</translation>
    </message>
</context>
<context>
    <name>SharedMark</name>
    <message>
        <source>Shared in %1</source>
        <translation>Condivisa in %1</translation>
    </message>
    <message>
        <source>Shared · %1</source>
        <translation>Condivisa · %1</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Your personal recipe book</source>
        <translation>Il tuo ricettario personale</translation>
    </message>
    <message>
        <source>Add Recipe</source>
        <translation>Aggiungi ricetta</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorie</translation>
    </message>
</context>
<context>
    <name>SourceControl</name>
    <message>
        <source>Add source URL...</source>
        <translation>Aggiungi URL di origine...</translation>
    </message>
    <message>
        <source>Edit source URL</source>
        <translation>Modifica URL di origine</translation>
    </message>
    <message>
        <source>Open source URL</source>
        <translation>Apri URL di origine</translation>
    </message>
</context>
<context>
    <name>SpaceCard</name>
    <message>
        <source>Invite...</source>
        <translation>Invita...</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <translation>%1 (tu)</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Rimuovi %1</translation>
    </message>
</context>
<context>
    <name>TagChip</name>
    <message>
        <source>Remove tag %1</source>
        <translation>Rimuovi tag %1</translation>
    </message>
</context>
<context>
    <name>TagControl</name>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Type tag...</source>
        <translation>Scrivi un tag...</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
</context>
<context>
    <name>TimerChip</name>
    <message>
        <source>Pause timer</source>
        <translation>Metti in pausa il timer</translation>
    </message>
    <message>
        <source>Resume timer</source>
        <translation>Riprendi il timer</translation>
    </message>
    <message>
        <source>Reset timer</source>
        <translation>Azzera il timer</translation>
    </message>
    <message>
        <source>Dismiss timer</source>
        <translation>Chiudi il timer</translation>
    </message>
</context>
<context>
    <name>UpdateBanner</name>
    <message>
        <source>Version %1 is available</source>
        <translation>È disponibile la versione %1</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Download dell&apos;aggiornamento...</translation>
    </message>
    <message>
        <source>Update ready — restarting...</source>
        <translation>Aggiornamento pronto — riavvio...</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>UrlImportDialog</name>
    <message>
        <source>Import from URL</source>
        <translation>Importa da URL</translation>
    </message>
    <message>
        <source>Paste a recipe URL and we&apos;ll extract the recipe automatically.</source>
        <translation>Incolla l&apos;URL di una ricetta: verrà estratta automaticamente.</translation>
    </message>
    <message>
        <source>https://example.com/recipes/lemon-tart</source>
        <translation>https://example.com/ricette/crostata-al-limone</translation>
    </message>
    <message>
        <source>Recipe URL</source>
        <translation>URL della ricetta</translation>
    </message>
    <message>
        <source>Fetching and parsing recipe...</source>
        <translation>Recupero e analisi della ricetta...</translation>
    </message>
    <message>
        <source>Recipe Imported</source>
        <translation>Ricetta importata</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>Importazione non riuscita</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Import Another</source>
        <translation>Importane un&apos;altra</translation>
    </message>
    <message>
        <source>Open Recipe</source>
        <translation>Apri ricetta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Riprova</translation>
    </message>
</context>
<context>
    <name>WeekView</name>
    <message>
        <source>Previous week</source>
        <translation>Settimana precedente</translation>
    </message>
    <message>
        <source>Next week</source>
        <translation>Settimana successiva</translation>
    </message>
    <message>
        <source>Add meal</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>No meals</source>
        <translation>Nessun pasto</translation>
    </message>
    <message>
        <source>Delete meal</source>
        <translation>Elimina pasto</translation>
    </message>
</context>
<context>
    <name>pantrel::households</name>
    <message>
        <source>This invite has already been used. Ask for a new one.</source>
        <translation>Questo invito è già stato usato. Chiedine uno nuovo.</translation>
    </message>
    <message>
        <source>This invite is no longer valid. Ask for a new one.</source>
        <translation>Questo invito non è più valido. Chiedine uno nuovo.</translation>
    </message>
    <message>
        <source>You were removed from this space.</source>
        <translation>Sei stato rimosso da questo spazio.</translation>
    </message>
</context>
<context>
    <name>pantrel::households::Done</name>
    <message>
        <source>The store is not open.</source>
        <translation>L&apos;archivio dati non è aperto.</translation>
    </message>
</context>
<context>
    <name>pantrel::households::HouseholdController</name>
    <message>
        <source>No invite found in this QR code.</source>
        <translation>Nessun invito trovato in questo codice QR.</translation>
    </message>
    <message>
        <source>Joining…</source>
        <translation>Ingresso in corso…</translation>
    </message>
    <message>
        <source>You left this space.</source>
        <translation>Hai lasciato questo spazio.</translation>
    </message>
    <message>
        <source>You were removed from this space.</source>
        <translation>Sei stato rimosso da questo spazio.</translation>
    </message>
    <message>
        <source>The invite was refused.</source>
        <translation>L&apos;invito è stato rifiutato.</translation>
    </message>
    <message>
        <source>someone</source>
        <translation>qualcuno</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>Copia non riuscita</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copiato negli appunti</translation>
    </message>
    <message>
        <source>No QR code image on the clipboard.</source>
        <translation>Nessuna immagine di codice QR negli appunti.</translation>
    </message>
</context>
<context>
    <name>pantrel::households::HouseholdSpaces</name>
    <message>
        <source>Give the space a name of up to 200 characters.</source>
        <translation>Dai allo spazio un nome di massimo 200 caratteri.</translation>
    </message>
    <message>
        <source>Give your name of up to 200 characters.</source>
        <translation>Indica un nome di massimo 200 caratteri.</translation>
    </message>
    <message>
        <source>This device is not a member of that space.</source>
        <translation>Questo dispositivo non è membro di quello spazio.</translation>
    </message>
    <message>
        <source>An invite lasts from 1 hour to 1 year.</source>
        <translation>Un invito dura da 1 ora a 1 anno.</translation>
    </message>
    <message>
        <source>This space cannot be shared by a link.</source>
        <translation>Questo spazio non può essere condiviso tramite link.</translation>
    </message>
    <message>
        <source>You are already in this space.</source>
        <translation>Sei già in questo spazio.</translation>
    </message>
    <message>
        <source>To go, leave the space instead.</source>
        <translation>Per andartene, esci dallo spazio.</translation>
    </message>
    <message>
        <source>That person is not a member of this space.</source>
        <translation>Quella persona non è membro di questo spazio.</translation>
    </message>
    <message>
        <source>Leave the space first.</source>
        <translation>Esci prima dallo spazio.</translation>
    </message>
    <message>
        <source>This invite has expired. Ask for a new one.</source>
        <translation>Questo invito è scaduto. Chiedine uno nuovo.</translation>
    </message>
</context>
<context>
    <name>pantrel::import::FileImportModel</name>
    <message>
        <source>%1 of %2 recipes</source>
        <translation>%1 di %2 ricette</translation>
    </message>
    <message>
        <source>Extracting recipes...</source>
        <translation>Estrazione delle ricette...</translation>
    </message>
    <message>
        <source>Importing recipes...</source>
        <translation>Importazione delle ricette...</translation>
    </message>
    <message>
        <source>Import Recipes</source>
        <translation>Importa ricette</translation>
    </message>
    <message>
        <source>Unsupported file type. Supported formats: %1</source>
        <translation>Tipo di file non supportato. Formati supportati: %1</translation>
    </message>
    <message>
        <source>not a local file</source>
        <translation>non è un file locale</translation>
    </message>
    <message>
        <source>Failed to read file: %1</source>
        <translation>Impossibile leggere il file: %1</translation>
    </message>
</context>
<context>
    <name>pantrel::import::ImportPageModel</name>
    <message>
        <source>Could not extract a recipe from %1</source>
        <translation>Impossibile estrarre una ricetta da %1</translation>
    </message>
    <message>
        <source>No recipe data received. Make sure the Pantrel extension is installed.</source>
        <translation>Nessun dato ricevuto. Verifica che l&apos;estensione Pantrel sia installata.</translation>
    </message>
    <message>
        <source>Failed to save the recipe.</source>
        <translation>Impossibile salvare la ricetta.</translation>
    </message>
</context>
<context>
    <name>pantrel::import::UrlImportModel</name>
    <message>
        <source>Could not extract a recipe from this page. Make sure the URL points to a recipe.</source>
        <translation>Impossibile estrarre una ricetta da questa pagina. Verifica che l&apos;URL porti a una ricetta.</translation>
    </message>
    <message>
        <source>Failed to save the recipe.</source>
        <translation>Impossibile salvare la ricetta.</translation>
    </message>
</context>
<context>
    <name>pantrel::planning::MealPlanController</name>
    <message>
        <source>Mine</source>
        <translation>Il mio</translation>
    </message>
</context>
<context>
    <name>pantrel::recipes::CategoryStore</name>
    <message>
        <source>Failed to create category</source>
        <translation>Impossibile creare la categoria</translation>
    </message>
</context>
<context>
    <name>pantrel::recipes::ExportController</name>
    <message>
        <source>Pantrel recipes</source>
        <translation>Ricette Pantrel</translation>
    </message>
    <message>
        <source>Export Recipe</source>
        <translation>Esporta ricetta</translation>
    </message>
    <message numerus="yes">
        <source>Export %n Recipes</source>
        <translation>
            <numerusform>Esporta %n ricetta</numerusform>
            <numerusform>Esporta %n ricette</numerusform>
        </translation>
    </message>
    <message>
        <source>Paprika archive (*.paprikarecipes)</source>
        <translation>Archivio Paprika (*.paprikarecipes)</translation>
    </message>
    <message>
        <source>Web page (*.html)</source>
        <translation>Pagina web (*.html)</translation>
    </message>
    <message>
        <source>Exported 1 recipe</source>
        <translation>1 ricetta esportata</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n recipes</source>
        <translation>
            <numerusform>%n ricetta esportata</numerusform>
            <numerusform>%n ricette esportate</numerusform>
        </translation>
    </message>
    <message>
        <source>Export cancelled</source>
        <translation>Esportazione annullata</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <translation>Esportazione non riuscita: %1</translation>
    </message>
</context>
<context>
    <name>pantrel::recipes::KeepAwake</name>
    <message>
        <source>Cooking mode is open</source>
        <translation>Modalità cucina attiva</translation>
    </message>
</context>
<context>
    <name>pantrel::recipes::MethodEditor</name>
    <message>
        <source>Heading %1</source>
        <translation>Titolo %1</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Paragrafo</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
</context>
<context>
    <name>pantrel::recipes::RecipeEditorModel</name>
    <message>
        <source>Failed to upload image. The file may be too large or in an unsupported format.</source>
        <translation>Impossibile caricare l&apos;immagine. Il file potrebbe essere troppo grande o in un formato non supportato.</translation>
    </message>
    <message>
        <source>Recipe copied to clipboard</source>
        <translation>Ricetta copiata negli appunti</translation>
    </message>
    <message>
        <source>Print Recipe</source>
        <translation>Stampa ricetta</translation>
    </message>
    <message>
        <source>Could not save the recipe</source>
        <translation>Impossibile salvare la ricetta</translation>
    </message>
    <message>
        <source>Saved to your recipes</source>
        <translation>Salvato nelle tue ricette</translation>
    </message>
</context>
<context>
    <name>pantrel::settings::SettingsController</name>
    <message>
        <source>Invalid QR code. Please scan a valid Pantrel sync code.</source>
        <translation>Codice QR non valido. Scansiona un codice di sincronizzazione Pantrel valido.</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>Impossibile copiare</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copiato negli appunti</translation>
    </message>
    <message>
        <source>original</source>
        <translation>originali</translation>
    </message>
    <message>
        <source>metric</source>
        <translation>metriche</translation>
    </message>
    <message>
        <source>imperial</source>
        <translation>imperiali</translation>
    </message>
    <message>
        <source>Units set to %1</source>
        <translation>Unità di misura: %1</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Lingua di sistema</translation>
    </message>
    <message>
        <source>Relay settings saved. Reloading...</source>
        <translation>Impostazioni del relay salvate. Ricaricamento...</translation>
    </message>
    <message>
        <source>No parent (top level)</source>
        <translation>Nessuna (livello principale)</translation>
    </message>
    <message>
        <source>Category &quot;%1&quot; created</source>
        <translation>Categoria “%1” creata</translation>
    </message>
    <message>
        <source>Scanning images...</source>
        <translation>Analisi delle immagini...</translation>
    </message>
    <message>
        <source>Compressing %1/%2...</source>
        <translation>Compressione %1/%2...</translation>
    </message>
    <message>
        <source>Failed to recompress images.</source>
        <translation>Impossibile ricomprimere le immagini.</translation>
    </message>
    <message>
        <source>No QR code image on the clipboard.</source>
        <translation>Nessuna immagine di codice QR negli appunti.</translation>
    </message>
</context>
</TS>
