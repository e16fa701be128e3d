<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AddToGroceryListDialog</name>
    <message>
        <source>Add to Grocery List</source>
        <translation>Ajouter à la liste de courses</translation>
    </message>
    <message numerus="yes">
        <source>Add %n ingredients from &quot;%1&quot; to a grocery list</source>
        <translation>
            <numerusform>Ajouter %n ingrédient de «&#xa0;%1&#xa0;» à une liste de courses</numerusform>
            <numerusform>Ajouter %n ingrédients de «&#xa0;%1&#xa0;» à une liste de courses</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AdvancedFilters</name>
    <message>
        <source>Max Cook Time</source>
        <translation>Temps de cuisson max.</translation>
    </message>
    <message>
        <source>15m</source>
        <translation>15 min</translation>
    </message>
    <message>
        <source>30m</source>
        <translation>30 min</translation>
    </message>
    <message>
        <source>1h</source>
        <translation>1 h</translation>
    </message>
    <message>
        <source>2h+</source>
        <translation>2 h+</translation>
    </message>
    <message>
        <source>Minimum Rating</source>
        <translation>Note minimale</translation>
    </message>
    <message>
        <source>%1/10</source>
        <translation>%1/10</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Indifférent</translation>
    </message>
    <message>
        <source>Search Ingredients</source>
        <translation>Rechercher des ingrédients</translation>
    </message>
    <message>
        <source>e.g., chicken, garlic...</source>
        <translation>Ex.&#xa0;: poulet, ail…</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>Sélection&#xa0;: %1</translation>
    </message>
    <message>
        <source>Select tags...</source>
        <translation>Choisir des étiquettes…</translation>
    </message>
    <message>
        <source>Search tags...</source>
        <translation>Rechercher des étiquettes…</translation>
    </message>
    <message>
        <source>No tags found.</source>
        <translation>Aucune étiquette trouvée.</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
</context>
<context>
    <name>Aisles</name>
    <message>
        <source>Produce</source>
        <translation>Fruits et légumes</translation>
    </message>
    <message>
        <source>Meat</source>
        <translation>Viandes</translation>
    </message>
    <message>
        <source>Seafood</source>
        <translation>Poissons et fruits de mer</translation>
    </message>
    <message>
        <source>Dairy</source>
        <translation>Produits laitiers</translation>
    </message>
    <message>
        <source>Beverages</source>
        <translation>Boissons</translation>
    </message>
    <message>
        <source>Deli</source>
        <translation>Traiteur</translation>
    </message>
    <message>
        <source>Snacks</source>
        <translation>Snacks</translation>
    </message>
    <message>
        <source>Cereals</source>
        <translation>Céréales</translation>
    </message>
    <message>
        <source>Pasta, Rice and Beans</source>
        <translation>Pâtes, riz et légumes secs</translation>
    </message>
    <message>
        <source>Canned Veges</source>
        <translation>Légumes en conserve</translation>
    </message>
    <message>
        <source>Canned and Jar Goods</source>
        <translation>Conserves et bocaux</translation>
    </message>
    <message>
        <source>International Cuisine</source>
        <translation>Cuisine du monde</translation>
    </message>
    <message>
        <source>Sauces and Condiments</source>
        <translation>Sauces et condiments</translation>
    </message>
    <message>
        <source>Baking Goods</source>
        <translation>Aides à la pâtisserie</translation>
    </message>
    <message>
        <source>Oils and Dressings</source>
        <translation>Huiles et vinaigrettes</translation>
    </message>
    <message>
        <source>Spices and Seasonings</source>
        <translation>Épices et assaisonnements</translation>
    </message>
    <message>
        <source>Bakery</source>
        <translation>Boulangerie</translation>
    </message>
    <message>
        <source>Breads</source>
        <translation>Pains</translation>
    </message>
    <message>
        <source>Cleaning Supplies</source>
        <translation>Produits d&apos;entretien</translation>
    </message>
    <message>
        <source>Home and Garden</source>
        <translation>Maison et jardin</translation>
    </message>
    <message>
        <source>Pet Products</source>
        <translation>Animalerie</translation>
    </message>
    <message>
        <source>Beer, Wine and Spirits</source>
        <translation>Bières, vins et spiritueux</translation>
    </message>
    <message>
        <source>Health and Beauty</source>
        <translation>Hygiène et beauté</translation>
    </message>
    <message>
        <source>Baby Products</source>
        <translation>Bébé</translation>
    </message>
    <message>
        <source>Frozen Foods</source>
        <translation>Surgelés</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Divers</translation>
    </message>
</context>
<context>
    <name>ArchiveImport</name>
    <message>
        <source>Unsupported file type: %1</source>
        <translation>Type de fichier non pris en charge&#xa0;: %1</translation>
    </message>
    <message>
        <source>Failed to import: %1</source>
        <translation>Échec de l&apos;importation&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>AutomaticMagazines</name>
    <message>
        <source>Spring Favorites</source>
        <translation>Coups de cœur du printemps</translation>
    </message>
    <message>
        <source>Fresh, light dishes perfect for the new season</source>
        <translation>Des plats frais et légers pour la nouvelle saison</translation>
    </message>
    <message>
        <source>Summer Grilling</source>
        <translation>L&apos;été au barbecue</translation>
    </message>
    <message>
        <source>Fire up the grill with these warm-weather favorites</source>
        <translation>Allumez le barbecue&#xa0;: nos favoris des beaux jours</translation>
    </message>
    <message>
        <source>Fall Comfort</source>
        <translation>Réconfort d&apos;automne</translation>
    </message>
    <message>
        <source>Warm, cozy dishes for crisp autumn days</source>
        <translation>Des plats chauds et réconfortants pour les journées fraîches d&apos;automne</translation>
    </message>
    <message>
        <source>Winter Warmers</source>
        <translation>Chaleur d&apos;hiver</translation>
    </message>
    <message>
        <source>Hearty meals to warm you from the inside out</source>
        <translation>Des plats copieux qui réchauffent de l&apos;intérieur</translation>
    </message>
    <message>
        <source>Top Rated</source>
        <translation>Les mieux notées</translation>
    </message>
    <message>
        <source>Your highest-rated recipes</source>
        <translation>Vos recettes les mieux notées</translation>
    </message>
    <message>
        <source>Quick &amp; Easy</source>
        <translation>Rapide et facile</translation>
    </message>
    <message>
        <source>Ready in 30 minutes or less</source>
        <translation>Des plats prêts en 30 minutes maximum</translation>
    </message>
    <message>
        <source>Weekend Projects</source>
        <translation>Projets du week-end</translation>
    </message>
    <message>
        <source>Take your time with these rewarding recipes</source>
        <translation>Prenez votre temps avec ces recettes qui en valent la peine</translation>
    </message>
    <message numerus="yes">
        <source>%n delicious %1 recipes</source>
        <translation>
            <numerusform>%n délicieuse recette sur le thème «&#xa0;%1&#xa0;»</numerusform>
            <numerusform>%n délicieuses recettes sur le thème «&#xa0;%1&#xa0;»</numerusform>
        </translation>
    </message>
    <message>
        <source>Hidden Gems</source>
        <translation>Trésors cachés</translation>
    </message>
    <message>
        <source>Underrated recipes worth rediscovering</source>
        <translation>Des recettes méconnues à redécouvrir</translation>
    </message>
    <message>
        <source>Recently Added</source>
        <translation>Ajouts récents</translation>
    </message>
    <message>
        <source>Your latest recipe additions</source>
        <translation>Vos dernières recettes ajoutées</translation>
    </message>
</context>
<context>
    <name>BottomBar</name>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
</context>
<context>
    <name>CalendarHeader</name>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
</context>
<context>
    <name>Chip</name>
    <message>
        <source>Remove %1</source>
        <translation>Retirer %1</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CookingMode</name>
    <message>
        <source>Cooking mode</source>
        <translation>Mode cuisine</translation>
    </message>
    <message>
        <source>Exit cooking mode</source>
        <translation>Quitter le mode cuisine</translation>
    </message>
    <message>
        <source>Ingredients</source>
        <translation>Ingrédients</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Étape %1 sur %2</translation>
    </message>
    <message>
        <source>No steps found</source>
        <translation>Aucune étape trouvée</translation>
    </message>
    <message>
        <source>This recipe doesn&apos;t have directions yet</source>
        <translation>Cette recette n&apos;a pas encore d&apos;étapes de préparation</translation>
    </message>
    <message>
        <source>Go to step %1</source>
        <translation>Aller à l&apos;étape %1</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Use arrow keys to navigate</source>
        <translation>Naviguez avec les touches fléchées</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
</context>
<context>
    <name>CopyField</name>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
</context>
<context>
    <name>Courses</name>
    <message>
        <source>Appetizer</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Soup</source>
        <translation>Soupe</translation>
    </message>
    <message>
        <source>Salad</source>
        <translation>Salade</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Plat principal</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Accompagnement</translation>
    </message>
    <message>
        <source>Dessert</source>
        <translation>Dessert</translation>
    </message>
    <message>
        <source>Drink</source>
        <translation>Boisson</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
</context>
<context>
    <name>CreateMagazineDialog</name>
    <message>
        <source>Create Smart Magazine</source>
        <translation>Créer un magazine intelligent</translation>
    </message>
    <message>
        <source>Define search criteria and your magazine will automatically update when new recipes match.</source>
        <translation>Définissez des critères de recherche&#xa0;: le magazine se mettra à jour automatiquement dès que de nouvelles recettes y correspondront.</translation>
    </message>
    <message>
        <source>Magazine Name *</source>
        <translation>Nom du magazine *</translation>
    </message>
    <message>
        <source>e.g., Quick Weeknight Dinners</source>
        <translation>Ex.&#xa0;: Dîners rapides en semaine</translation>
    </message>
    <message>
        <source>Search Criteria</source>
        <translation>Critères de recherche</translation>
    </message>
    <message>
        <source>Text Search</source>
        <translation>Recherche textuelle</translation>
    </message>
    <message>
        <source>Search in titles, ingredients, method...</source>
        <translation>Rechercher dans les titres, ingrédients, étapes…</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>Select tags...</source>
        <translation>Choisir des étiquettes…</translation>
    </message>
    <message>
        <source>+%1 more</source>
        <translation>+%1 de plus</translation>
    </message>
    <message>
        <source>Search tags...</source>
        <translation>Rechercher des étiquettes…</translation>
    </message>
    <message>
        <source>No tags found.</source>
        <translation>Aucune étiquette trouvée.</translation>
    </message>
    <message>
        <source>Minimum Rating: %1/10</source>
        <translation>Note minimale&#xa0;: %1/10</translation>
    </message>
    <message>
        <source>Minimum Rating: Any</source>
        <translation>Note minimale&#xa0;: indifférente</translation>
    </message>
    <message>
        <source>Maximum Cook Time</source>
        <translation>Temps de cuisson maximal</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>Sans limite</translation>
    </message>
    <message>
        <source>15 minutes or less</source>
        <translation>15 minutes maximum</translation>
    </message>
    <message>
        <source>30 minutes or less</source>
        <translation>30 minutes maximum</translation>
    </message>
    <message>
        <source>45 minutes or less</source>
        <translation>45 minutes maximum</translation>
    </message>
    <message>
        <source>1 hour or less</source>
        <translation>1 heure maximum</translation>
    </message>
    <message>
        <source>1.5 hours or less</source>
        <translation>1,5 heure maximum</translation>
    </message>
    <message>
        <source>2 hours or less</source>
        <translation>2 heures maximum</translation>
    </message>
    <message>
        <source>Matching Recipes</source>
        <translation>Recettes correspondantes</translation>
    </message>
    <message numerus="yes">
        <source>%n recipes</source>
        <translation>
            <numerusform>%n recette</numerusform>
            <numerusform>%n recettes</numerusform>
        </translation>
    </message>
    <message>
        <source>Set search criteria to see matching recipes</source>
        <translation>Définissez des critères pour voir les recettes correspondantes</translation>
    </message>
    <message>
        <source>No recipes match your criteria
Try adjusting your search</source>
        <translation>Aucune recette ne correspond à vos critères
Essayez de modifier votre recherche</translation>
    </message>
    <message numerus="yes">
        <source>+%n more recipes</source>
        <translation>
            <numerusform>+%n autre recette</numerusform>
            <numerusform>+%n autres recettes</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DatePickerCalendar</name>
    <message>
        <source>Previous month</source>
        <translation>Mois précédent</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mois suivant</translation>
    </message>
</context>
<context>
    <name>DayCell</name>
    <message>
        <source>Add meal</source>
        <translation>Ajouter un repas</translation>
    </message>
    <message>
        <source>+%1 more</source>
        <translation>+%1 de plus</translation>
    </message>
</context>
<context>
    <name>DayDetailSheet</name>
    <message>
        <source>Day detail</source>
        <translation>Détail du jour</translation>
    </message>
    <message>
        <source>No meals planned</source>
        <translation>Aucun repas prévu</translation>
    </message>
    <message>
        <source>Add a recipe to get started</source>
        <translation>Ajoutez une recette pour commencer</translation>
    </message>
    <message>
        <source>Add Recipe</source>
        <translation>Ajouter une recette</translation>
    </message>
</context>
<context>
    <name>EmptyLibrary</name>
    <message>
        <source>No matching recipes</source>
        <translation>Aucune recette correspondante</translation>
    </message>
    <message>
        <source>No recipes yet</source>
        <translation>Aucune recette pour l&apos;instant</translation>
    </message>
    <message>
        <source>Try adjusting your search or filters to find what you&apos;re looking for</source>
        <translation>Modifiez la recherche ou les filtres pour trouver ce que vous cherchez</translation>
    </message>
    <message>
        <source>Get started by adding your first recipe or importing from another app</source>
        <translation>Commencez par ajouter votre première recette ou importez-en depuis une autre application</translation>
    </message>
    <message>
        <source>Clear Filters</source>
        <translation>Effacer les filtres</translation>
    </message>
    <message>
        <source>Import from URL</source>
        <translation>Importer depuis une URL</translation>
    </message>
    <message>
        <source>Import File</source>
        <translation>Importer un fichier</translation>
    </message>
    <message>
        <source>Add Recipe</source>
        <translation>Ajouter une recette</translation>
    </message>
</context>
<context>
    <name>ErrorPanel</name>
    <message>
        <source>Something went wrong</source>
        <translation>Une erreur s&apos;est produite</translation>
    </message>
    <message>
        <source>An unexpected error occurred. Please try again.</source>
        <translation>Une erreur inattendue s&apos;est produite. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>Retour à l&apos;accueil</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
</context>
<context>
    <name>ExportProgressDialog</name>
    <message>
        <source>Exporting Recipes</source>
        <translation>Exportation des recettes</translation>
    </message>
    <message>
        <source>%1 of %2 recipes written</source>
        <translation>%1 sur %2 recettes écrites</translation>
    </message>
    <message>
        <source>Reading recipes...</source>
        <translation>Lecture des recettes…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>FileImportDialog</name>
    <message>
        <source>Import Recipes</source>
        <translation>Importer des recettes</translation>
    </message>
    <message>
        <source>Import your recipes from Paprika or other supported apps.</source>
        <translation>Importez vos recettes depuis Paprika ou d&apos;autres applications prises en charge.</translation>
    </message>
    <message>
        <source>Drop your file here or click to browse</source>
        <translation>Déposez votre fichier ici ou cliquez pour parcourir</translation>
    </message>
    <message>
        <source>Supports: %1</source>
        <translation>Formats pris en charge&#xa0;: %1</translation>
    </message>
    <message>
        <source>Choose different file</source>
        <translation>Choisir un autre fichier</translation>
    </message>
    <message>
        <source>Import Complete!</source>
        <translation>Importation terminée&#xa0;!</translation>
    </message>
    <message>
        <source>Import Finished with Errors</source>
        <translation>Importation terminée avec des erreurs</translation>
    </message>
    <message>
        <source>Successfully imported &lt;b&gt;%1&lt;/b&gt; recipes (%2 failed)</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; recettes importées avec succès (%2 en échec)</translation>
    </message>
    <message>
        <source>Successfully imported &lt;b&gt;%1&lt;/b&gt; recipes</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; recettes importées avec succès</translation>
    </message>
    <message>
        <source>Errors:</source>
        <translation>Erreurs&#xa0;:</translation>
    </message>
    <message>
        <source>...and %1 more</source>
        <translation>…et %1 de plus</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Import More</source>
        <translation>Importer d&apos;autres</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Unsupported file</source>
        <translation>Fichier non pris en charge</translation>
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
        <translation>Un lien de synchronisation a été détecté. Voulez-vous synchroniser vos données avec cet appareil&#xa0;? Vos données actuelles seront remplacées.</translation>
    </message>
    <message>
        <source>Syncing data...</source>
        <translation>Synchronisation des données…</translation>
    </message>
    <message>
        <source>Invalid mnemonic phrase. Please check and try again.</source>
        <translation>Phrase de récupération invalide. Veuillez vérifier et réessayer.</translation>
    </message>
    <message>
        <source>Failed to create recipe</source>
        <translation>Impossible de créer la recette</translation>
    </message>
</context>
<context>
    <name>GroceriesPage</name>
    <message>
        <source>Groceries</source>
        <translation>Courses</translation>
    </message>
    <message>
        <source>Grocery list not found: %1</source>
        <translation>Liste de courses introuvable&#xa0;: %1</translation>
    </message>
    <message>
        <source>Grocery Lists</source>
        <translation>Listes de courses</translation>
    </message>
    <message>
        <source>New List</source>
        <translation>Nouvelle liste</translation>
    </message>
    <message>
        <source>List options</source>
        <translation>Options de la liste</translation>
    </message>
    <message>
        <source>No grocery lists yet</source>
        <translation>Aucune liste de courses pour l&apos;instant</translation>
    </message>
    <message>
        <source>Rename list</source>
        <translation>Renommer la liste</translation>
    </message>
    <message>
        <source>Clear purchased</source>
        <translation>Retirer les articles achetés</translation>
    </message>
    <message>
        <source>Clear all items</source>
        <translation>Retirer tous les articles</translation>
    </message>
    <message>
        <source>Delete list</source>
        <translation>Supprimer la liste</translation>
    </message>
    <message>
        <source>Select a grocery list to view</source>
        <translation>Sélectionnez une liste de courses à afficher</translation>
    </message>
    <message>
        <source>or create a new one</source>
        <translation>ou créez-en une nouvelle</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n items checked</source>
        <translation>
            <numerusform>%1 sur %n article coché</numerusform>
            <numerusform>%1 sur %n articles cochés</numerusform>
        </translation>
    </message>
    <message>
        <source>Add an item...</source>
        <translation>Ajouter un article…</translation>
    </message>
    <message>
        <source>Auto-detect</source>
        <translation>Détection auto</translation>
    </message>
    <message>
        <source>Aisle</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Add item</source>
        <translation>Ajouter l&apos;article</translation>
    </message>
    <message>
        <source>No items yet</source>
        <translation>Aucun article pour l&apos;instant</translation>
    </message>
    <message>
        <source>Add items manually or from your recipes</source>
        <translation>Ajoutez des articles à la main ou depuis vos recettes</translation>
    </message>
    <message>
        <source>Create New Grocery List</source>
        <translation>Créer une liste de courses</translation>
    </message>
    <message>
        <source>List name...</source>
        <translation>Nom de la liste…</translation>
    </message>
    <message>
        <source>Create List</source>
        <translation>Créer la liste</translation>
    </message>
    <message>
        <source>Rename Grocery List</source>
        <translation>Renommer la liste de courses</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>%1, shared in %2</source>
        <translation>%1, partagée dans %2</translation>
    </message>
    <message>
        <source>Share List...</source>
        <translation>Partager la liste...</translation>
    </message>
    <message>
        <source>Only me</source>
        <translation>Moi uniquement</translation>
    </message>
    <message>
        <source>Shared with</source>
        <translation>Partagée avec</translation>
    </message>
    <message>
        <source>Share Grocery List</source>
        <translation>Partager la liste de courses</translation>
    </message>
    <message>
        <source>Everyone in the space will see and change this list.</source>
        <translation>Tous les membres de l&apos;espace verront et pourront modifier cette liste.</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Share List</source>
        <translation>Partager la liste</translation>
    </message>
</context>
<context>
    <name>GroceryItemRow</name>
    <message>
        <source>Change aisle</source>
        <translation>Changer de rayon</translation>
    </message>
    <message>
        <source>Delete item</source>
        <translation>Supprimer l&apos;article</translation>
    </message>
    <message numerus="yes">
        <source>From %n recipes</source>
        <translation>
            <numerusform>Pour %n recette</numerusform>
            <numerusform>Pour %n recettes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GroceryListChoice</name>
    <message>
        <source>Select a list</source>
        <translation>Choisir une liste</translation>
    </message>
    <message>
        <source>Or create a new list</source>
        <translation>Ou créer une nouvelle liste</translation>
    </message>
    <message>
        <source>New list name...</source>
        <translation>Nom de la nouvelle liste…</translation>
    </message>
    <message>
        <source>Create list and add</source>
        <translation>Créer la liste et ajouter</translation>
    </message>
    <message>
        <source>%1 (shared: %2)</source>
        <translation>%1 (partagée : %2)</translation>
    </message>
</context>
<context>
    <name>GroceryLists</name>
    <message>
        <source>Groceries</source>
        <translation>Courses</translation>
    </message>
</context>
<context>
    <name>HouseholdInvite</name>
    <message>
        <source>This is not a household invite.</source>
        <translation>Ceci n&apos;est pas une invitation à un foyer.</translation>
    </message>
    <message>
        <source>This invite link is damaged. Ask for a new one.</source>
        <translation>Ce lien d&apos;invitation est endommagé. Demandez-en un nouveau.</translation>
    </message>
    <message>
        <source>This invite has expired. Ask for a new one.</source>
        <translation>Cette invitation a expiré. Demandez-en une nouvelle.</translation>
    </message>
</context>
<context>
    <name>HouseholdSection</name>
    <message>
        <source>Created “%1”.</source>
        <translation>« %1 » créé.</translation>
    </message>
    <message>
        <source>You left the space.</source>
        <translation>Vous avez quitté l&apos;espace.</translation>
    </message>
    <message>
        <source>Removed. The space has a new key.</source>
        <translation>Membre retiré. L&apos;espace a une nouvelle clé.</translation>
    </message>
    <message>
        <source>New Space...</source>
        <translation>Nouvel espace...</translation>
    </message>
    <message>
        <source>Join with Invite...</source>
        <translation>Rejoindre avec une invitation...</translation>
    </message>
    <message>
        <source>Can&apos;t reach the relay: %1</source>
        <translation>Relais injoignable : %1</translation>
    </message>
    <message>
        <source>Can&apos;t reach the relay</source>
        <translation>Relais injoignable</translation>
    </message>
    <message>
        <source>You are not in a shared space yet. Create one and invite the people you live with, or join with an invite you received.</source>
        <translation>Vous ne faites encore partie d&apos;aucun espace partagé. Créez-en un et invitez les personnes avec qui vous vivez, ou rejoignez-en un avec une invitation reçue.</translation>
    </message>
    <message>
        <source>New Space</source>
        <translation>Nouvel espace</translation>
    </message>
    <message>
        <source>A space shares grocery lists and meal plans with the people you invite.</source>
        <translation>Un espace partage des listes de courses et des plannings de repas avec les personnes que vous invitez.</translation>
    </message>
    <message>
        <source>Name of the space</source>
        <translation>Nom de l&apos;espace</translation>
    </message>
    <message>
        <source>Our Kitchen</source>
        <translation>Notre cuisine</translation>
    </message>
    <message>
        <source>Your name in the space</source>
        <translation>Votre nom dans l&apos;espace</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Invite to “%1”</source>
        <translation>Inviter dans « %1 »</translation>
    </message>
    <message>
        <source>Choose how long the invite stays valid. It can be used once.</source>
        <translation>Choisissez la durée de validité de l&apos;invitation. Elle ne peut être utilisée qu&apos;une fois.</translation>
    </message>
    <message>
        <source>Let the person you invite scan this code, or send them the link.</source>
        <translation>Faites scanner ce code à la personne invitée, ou envoyez-lui le lien.</translation>
    </message>
    <message>
        <source>Valid for</source>
        <translation>Durée de validité</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 jour</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 jours</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 jours</translation>
    </message>
    <message>
        <source>Never expires</source>
        <translation>N&apos;expire jamais</translation>
    </message>
    <message>
        <source>Invite QR code</source>
        <translation>Code QR de l&apos;invitation</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copier le lien</translation>
    </message>
    <message>
        <source>Anyone with this link can join your household until it is used or expires. Share it only with the person you invite.</source>
        <translation>Toute personne disposant de ce lien peut rejoindre votre foyer jusqu&apos;à ce qu&apos;il soit utilisé ou expire. Ne le partagez qu&apos;avec la personne invitée.</translation>
    </message>
    <message>
        <source>Create Link</source>
        <translation>Créer le lien</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Join a Space</source>
        <translation>Rejoindre un espace</translation>
    </message>
    <message>
        <source>Join with Invite</source>
        <translation>Rejoindre avec une invitation</translation>
    </message>
    <message>
        <source>Paste the invite link you received, or scan its QR code.</source>
        <translation>Collez le lien d&apos;invitation reçu ou scannez son code QR.</translation>
    </message>
    <message>
        <source>Paste invite link...</source>
        <translation>Coller le lien d&apos;invitation...</translation>
    </message>
    <message>
        <source>Scan...</source>
        <translation>Scanner...</translation>
    </message>
    <message>
        <source>Join “%1”, invited by %2?</source>
        <translation>Rejoindre « %1 », sur invitation de %2 ?</translation>
    </message>
    <message>
        <source>The invite is valid until %1.</source>
        <translation>L&apos;invitation est valable jusqu&apos;au %1.</translation>
    </message>
    <message>
        <source>The invite does not expire.</source>
        <translation>L&apos;invitation n&apos;expire pas.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Rejoindre</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Scan Invite</source>
        <translation>Scanner une invitation</translation>
    </message>
    <message>
        <source>Point your camera at the invite&apos;s QR code.</source>
        <translation>Pointez votre caméra vers le code QR de l&apos;invitation.</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Leave “%1”?</source>
        <translation>Quitter « %1 » ?</translation>
    </message>
    <message>
        <source>Its shared lists and plans leave this device. To come back, you need a new invite.</source>
        <translation>Les listes et plannings partagés de cet espace seront retirés de cet appareil. Pour revenir, il vous faudra une nouvelle invitation.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Remove %1 from “%2”?</source>
        <translation>Retirer %1 de « %2 » ?</translation>
    </message>
    <message>
        <source>The space gets a new key that %1 will not have. %1 keeps what they had until now, but sees nothing new.</source>
        <translation>L&apos;espace reçoit une nouvelle clé que %1 n&apos;aura pas. %1 garde ce qui a été partagé jusqu&apos;ici, mais ne verra plus rien de nouveau.</translation>
    </message>
</context>
<context>
    <name>ImageArea</name>
    <message>
        <source>Upload recipe image</source>
        <translation>Ajouter une image à la recette</translation>
    </message>
    <message>
        <source>Recipe image</source>
        <translation>Image de la recette</translation>
    </message>
    <message>
        <source>Manage Images</source>
        <translation>Gérer les images</translation>
    </message>
    <message>
        <source>Edit Image</source>
        <translation>Modifier l&apos;image</translation>
    </message>
</context>
<context>
    <name>ImageDialog</name>
    <message>
        <source>Manage Images</source>
        <translation>Gérer les images</translation>
    </message>
    <message>
        <source>Add images to your recipe</source>
        <translation>Ajoutez des images à votre recette</translation>
    </message>
    <message>
        <source>1 image - use arrows to reorder, first image is the main image</source>
        <translation>1 image – réorganisez avec les flèches&#xa0;; la première est l&apos;image principale</translation>
    </message>
    <message numerus="yes">
        <source>%n images - use arrows to reorder, first image is the main image</source>
        <translation>
            <numerusform>%n image – réorganisez avec les flèches&#xa0;; la première est l&apos;image principale</numerusform>
            <numerusform>%n images – réorganisez avec les flèches&#xa0;; la première est l&apos;image principale</numerusform>
        </translation>
    </message>
    <message>
        <source>No images yet</source>
        <translation>Aucune image pour l&apos;instant</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principale</translation>
    </message>
    <message>
        <source>Move up (make main)</source>
        <translation>Avancer (image principale)</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Reculer</translation>
    </message>
    <message>
        <source>Delete image</source>
        <translation>Supprimer l&apos;image</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Ajout en cours…</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>Ajouter une image</translation>
    </message>
    <message>
        <source>Delete Image</source>
        <translation>Supprimer l&apos;image</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this image? This action cannot be undone.</source>
        <translation>Voulez-vous vraiment supprimer cette image&#xa0;? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>ImportPage</name>
    <message>
        <source>Importing recipe...</source>
        <translation>Importation de la recette…</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>Échec de l&apos;importation</translation>
    </message>
    <message>
        <source>Go to Recipes</source>
        <translation>Aller aux recettes</translation>
    </message>
</context>
<context>
    <name>IngredientList</name>
    <message>
        <source>Tap to add ingredients...</source>
        <translation>Cliquez pour ajouter des ingrédients…</translation>
    </message>
    <message>
        <source>One ingredient per line. Tap outside to save.</source>
        <translation>Un ingrédient par ligne. Cliquez à côté pour enregistrer.</translation>
    </message>
</context>
<context>
    <name>IngredientPanel</name>
    <message>
        <source>Ingredients</source>
        <translation>Ingrédients</translation>
    </message>
    <message>
        <source>%1/%2 done</source>
        <translation>%1/%2 prêts</translation>
    </message>
    <message>
        <source>Servings:</source>
        <translation>Portions&#xa0;:</translation>
    </message>
</context>
<context>
    <name>LibraryFilters</name>
    <message>
        <source>Any</source>
        <translation>Indifférent</translation>
    </message>
    <message>
        <source>2+ hrs</source>
        <translation>2 h+</translation>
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
        <translation>Recettes</translation>
    </message>
    <message>
        <source>Search recipes...</source>
        <translation>Rechercher des recettes…</translation>
    </message>
    <message>
        <source>Search recipes</source>
        <translation>Rechercher des recettes</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Effacer la recherche</translation>
    </message>
    <message>
        <source>High Rated</source>
        <translation>Mieux notées</translation>
    </message>
    <message>
        <source>Quick Meals</source>
        <translation>Plats rapides</translation>
    </message>
    <message>
        <source>Advanced filters</source>
        <translation>Filtres avancés</translation>
    </message>
    <message>
        <source>All Recipes</source>
        <translation>Toutes les recettes</translation>
    </message>
    <message>
        <source>1 recipe</source>
        <translation>1 recette</translation>
    </message>
    <message numerus="yes">
        <source>%n recipes</source>
        <translation>
            <numerusform>%n recette</numerusform>
            <numerusform>%n recettes</numerusform>
        </translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exporter…</translation>
    </message>
    <message>
        <source>Export the shown recipes</source>
        <translation>Exporter les recettes affichées</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Import from URL</source>
        <translation>Importer depuis une URL</translation>
    </message>
    <message>
        <source>Import File</source>
        <translation>Importer un fichier</translation>
    </message>
    <message>
        <source>Alphabetical</source>
        <translation>Alphabétique</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Recently Added</source>
        <translation>Date d&apos;ajout</translation>
    </message>
    <message>
        <source>Cook Time</source>
        <translation>Temps de cuisson</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Décroissant</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Croissant</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Vue grille</translation>
    </message>
    <message>
        <source>List view</source>
        <translation>Vue liste</translation>
    </message>
    <message>
        <source>No recipes found</source>
        <translation>Aucune recette trouvée</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Recherche…</translation>
    </message>
</context>
<context>
    <name>MagazineCard</name>
    <message>
        <source>Open %1 magazine</source>
        <translation>Ouvrir le magazine «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Cover for %1</source>
        <translation>Couverture de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message numerus="yes">
        <source>%n recipes</source>
        <translation>
            <numerusform>%n recette</numerusform>
            <numerusform>%n recettes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MagazineReader</name>
    <message>
        <source>Cover</source>
        <translation>Couverture</translation>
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
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Your Magazines</source>
        <translation>Vos magazines</translation>
    </message>
    <message>
        <source>Discover</source>
        <translation>Découvrir</translation>
    </message>
    <message>
        <source>No magazines yet</source>
        <translation>Aucun magazine pour l&apos;instant</translation>
    </message>
    <message>
        <source>Create your own magazine by selecting recipes, or add more recipes with tags to see auto-generated magazines.</source>
        <translation>Créez votre propre magazine en sélectionnant des recettes, ou ajoutez d&apos;autres recettes avec des étiquettes pour voir des magazines générés automatiquement.</translation>
    </message>
    <message>
        <source>Create Your First Magazine</source>
        <translation>Créer votre premier magazine</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this magazine? This action cannot be undone. The recipes themselves will not be deleted.</source>
        <translation>Voulez-vous vraiment supprimer ce magazine&#xa0;? Cette action est irréversible. Les recettes elles-mêmes ne seront pas supprimées.</translation>
    </message>
    <message>
        <source>Delete Magazine</source>
        <translation>Supprimer le magazine</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>MealCalendar</name>
    <message>
        <source>Breakfast</source>
        <translation>Petit-déjeuner</translation>
    </message>
    <message>
        <source>breakfast</source>
        <translation>petit-déjeuner</translation>
    </message>
    <message>
        <source>Lunch</source>
        <translation>Déjeuner</translation>
    </message>
    <message>
        <source>lunch</source>
        <translation>déjeuner</translation>
    </message>
    <message>
        <source>Dinner</source>
        <translation>Dîner</translation>
    </message>
    <message>
        <source>dinner</source>
        <translation>dîner</translation>
    </message>
    <message>
        <source>Snack</source>
        <translation>En-cas</translation>
    </message>
    <message>
        <source>snack</source>
        <translation>en-cas</translation>
    </message>
</context>
<context>
    <name>MealCard</name>
    <message>
        <source>Remove meal</source>
        <translation>Retirer le repas</translation>
    </message>
</context>
<context>
    <name>MealChip</name>
    <message>
        <source>Delete meal</source>
        <translation>Supprimer le repas</translation>
    </message>
</context>
<context>
    <name>MealPlanStore</name>
    <message>
        <source>Failed to create meal plan</source>
        <translation>Impossible de créer le planning des repas</translation>
    </message>
    <message>
        <source>Failed to add meal plan item</source>
        <translation>Impossible d&apos;ajouter le repas au planning</translation>
    </message>
    <message>
        <source>Unknown Recipe</source>
        <translation>Recette inconnue</translation>
    </message>
</context>
<context>
    <name>MealPlansPage</name>
    <message>
        <source>Meal Plans</source>
        <translation>Planning des repas</translation>
    </message>
    <message>
        <source>Month view</source>
        <translation>Vue mensuelle</translation>
    </message>
    <message>
        <source>Week view</source>
        <translation>Vue hebdomadaire</translation>
    </message>
    <message>
        <source>Add to Grocery List</source>
        <translation>Ajouter à la liste de courses</translation>
    </message>
    <message>
        <source>Add Recipe to Meal Plan</source>
        <translation>Ajouter une recette au planning</translation>
    </message>
    <message>
        <source>Whose meal plan</source>
        <translation>Quel planning</translation>
    </message>
</context>
<context>
    <name>MealScheduler</name>
    <message>
        <source>Scheduled &quot;%1&quot; for %2
%3</source>
        <translation>«&#xa0;%1&#xa0;» planifié&#xa0;: %2
%3</translation>
    </message>
</context>
<context>
    <name>MenusPage</name>
    <message>
        <source>Menus</source>
        <translation>Menus</translation>
    </message>
    <message numerus="yes">
        <source>%n recipe</source>
        <translation>
            <numerusform>%n recette</numerusform>
            <numerusform>%n recettes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recipes</source>
        <translation>
            <numerusform>%n recette</numerusform>
            <numerusform>%n recettes</numerusform>
        </translation>
    </message>
    <message>
        <source>New Menu</source>
        <translation>Nouveau menu</translation>
    </message>
    <message>
        <source>No menus yet</source>
        <translation>Aucun menu pour l&apos;instant</translation>
    </message>
    <message>
        <source>Create a menu for your next dinner party</source>
        <translation>Créez un menu pour votre prochain dîner entre amis</translation>
    </message>
    <message>
        <source>Select a menu to view</source>
        <translation>Sélectionnez un menu à afficher</translation>
    </message>
    <message>
        <source>or create a new one</source>
        <translation>ou créez-en un nouveau</translation>
    </message>
    <message>
        <source>Menu Details</source>
        <translation>Détails du menu</translation>
    </message>
    <message>
        <source>Add Recipe</source>
        <translation>Ajouter une recette</translation>
    </message>
    <message>
        <source>To Grocery</source>
        <translation>Ajouter aux courses</translation>
    </message>
    <message>
        <source>Delete menu</source>
        <translation>Supprimer le menu</translation>
    </message>
    <message>
        <source>Remove from menu</source>
        <translation>Retirer du menu</translation>
    </message>
    <message>
        <source>No recipes in this menu yet</source>
        <translation>Aucune recette dans ce menu pour l&apos;instant</translation>
    </message>
    <message>
        <source>Add some recipes to get started</source>
        <translation>Ajoutez des recettes pour commencer</translation>
    </message>
    <message>
        <source>Add Recipe to Menu</source>
        <translation>Ajouter une recette au menu</translation>
    </message>
    <message>
        <source>Add to Grocery List</source>
        <translation>Ajouter à la liste de courses</translation>
    </message>
    <message numerus="yes">
        <source>Add %1 ingredients from %n recipes to a grocery list</source>
        <translation>
            <numerusform>Ajouter %1 ingrédients de %n recette à une liste de courses</numerusform>
            <numerusform>Ajouter %1 ingrédients de %n recettes à une liste de courses</numerusform>
        </translation>
    </message>
    <message>
        <source>Create New Menu</source>
        <translation>Créer un menu</translation>
    </message>
    <message>
        <source>Menu Name</source>
        <translation>Nom du menu</translation>
    </message>
    <message>
        <source>e.g., Thanksgiving Dinner 2024</source>
        <translation>Ex.&#xa0;: Repas de Noël 2024</translation>
    </message>
    <message>
        <source>Occasion (optional)</source>
        <translation>Occasion (facultatif)</translation>
    </message>
    <message>
        <source>e.g., Holiday, Dinner Party, BBQ</source>
        <translation>Ex.&#xa0;: fêtes, dîner entre amis, barbecue</translation>
    </message>
    <message>
        <source>Create Menu</source>
        <translation>Créer le menu</translation>
    </message>
</context>
<context>
    <name>MethodEditorView</name>
    <message>
        <source>Paragraph</source>
        <translation>Paragraphe</translation>
    </message>
    <message>
        <source>Heading 1</source>
        <translation>Titre 1</translation>
    </message>
    <message>
        <source>Heading 2</source>
        <translation>Titre 2</translation>
    </message>
    <message>
        <source>Heading 3</source>
        <translation>Titre 3</translation>
    </message>
    <message>
        <source>Toggle bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Toggle italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Toggle bullet list</source>
        <translation>Liste à puces</translation>
    </message>
    <message>
        <source>Toggle ordered list</source>
        <translation>Liste numérotée</translation>
    </message>
    <message>
        <source>Toggle blockquote</source>
        <translation>Citation</translation>
    </message>
    <message>
        <source>Insert horizontal rule</source>
        <translation>Insérer une ligne horizontale</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
</context>
<context>
    <name>MonthGroceryDialog</name>
    <message>
        <source>Add to Grocery List</source>
        <translation>Ajouter à la liste de courses</translation>
    </message>
    <message>
        <source>Add %1 ingredients from %2 scheduled recipes to a grocery list</source>
        <translation>Ajouter %1 ingrédients de %2 recettes planifiées à une liste de courses</translation>
    </message>
    <message>
        <source>Recipes to add:</source>
        <translation>Recettes à ajouter&#xa0;:</translation>
    </message>
</context>
<context>
    <name>MonthView</name>
    <message>
        <source>Previous month</source>
        <translation>Mois précédent</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mois suivant</translation>
    </message>
</context>
<context>
    <name>MoreSheet</name>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
</context>
<context>
    <name>Navigation</name>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Groceries</source>
        <translation>Courses</translation>
    </message>
    <message>
        <source>Magazines</source>
        <translation>Magazines</translation>
    </message>
    <message>
        <source>Meal Plans</source>
        <translation>Planning des repas</translation>
    </message>
    <message>
        <source>Plans</source>
        <translation>Planning</translation>
    </message>
    <message>
        <source>Menus</source>
        <translation>Menus</translation>
    </message>
    <message>
        <source>Recipes</source>
        <translation>Recettes</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
</context>
<context>
    <name>RatingControl</name>
    <message>
        <source>Rating</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>ReaderCover</name>
    <message numerus="yes">
        <source>%n Recipe</source>
        <translation>
            <numerusform>%n recette</numerusform>
            <numerusform>%n recettes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Recipes</source>
        <translation>
            <numerusform>%n recette</numerusform>
            <numerusform>%n recettes</numerusform>
        </translation>
    </message>
    <message>
        <source>Start Reading</source>
        <translation>Commencer la lecture</translation>
    </message>
    <message>
        <source>Swipe to navigate</source>
        <translation>Balayez pour feuilleter</translation>
    </message>
    <message>
        <source>Delete Magazine</source>
        <translation>Supprimer le magazine</translation>
    </message>
</context>
<context>
    <name>ReaderRecipePage</name>
    <message>
        <source>Add to grocery list</source>
        <translation>Ajouter à la liste de courses</translation>
    </message>
    <message>
        <source>Schedule meal</source>
        <translation>Planifier le repas</translation>
    </message>
    <message>
        <source>Ingredients</source>
        <translation>Ingrédients</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Préparation</translation>
    </message>
</context>
<context>
    <name>RecipeBody</name>
    <message>
        <source>Recipe Title</source>
        <translation>Titre de la recette</translation>
    </message>
    <message>
        <source>Add a description...</source>
        <translation>Ajouter une description…</translation>
    </message>
    <message>
        <source>Prep &amp; Cook Times</source>
        <translation>Temps de préparation et de cuisson</translation>
    </message>
    <message>
        <source>Servings</source>
        <translation>Portions</translation>
    </message>
    <message>
        <source>e.g. 4</source>
        <translation>Ex.&#xa0;: 4</translation>
    </message>
    <message>
        <source>Prep Time</source>
        <translation>Temps de préparation</translation>
    </message>
    <message>
        <source>e.g. 15 mins</source>
        <translation>Ex.&#xa0;: 15 min</translation>
    </message>
    <message>
        <source>Cook Time</source>
        <translation>Temps de cuisson</translation>
    </message>
    <message>
        <source>e.g. 30 mins</source>
        <translation>Ex.&#xa0;: 30 min</translation>
    </message>
    <message>
        <source>Total Time</source>
        <translation>Temps total</translation>
    </message>
    <message>
        <source>e.g. 45 mins</source>
        <translation>Ex.&#xa0;: 45 min</translation>
    </message>
    <message>
        <source>Source &amp; Tags</source>
        <translation>Source et étiquettes</translation>
    </message>
    <message>
        <source>Source URL</source>
        <translation>URL source</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>Ingredients</source>
        <translation>Ingrédients</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Préparation</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Tips, changes, how it keeps...</source>
        <translation>Astuces, variantes, conservation…</translation>
    </message>
    <message>
        <source>Nutrition</source>
        <translation>Valeurs nutritionnelles</translation>
    </message>
    <message>
        <source>e.g. Calories: 320</source>
        <translation>Ex.&#xa0;: Calories&#xa0;: 320</translation>
    </message>
    <message>
        <source>Add Notes</source>
        <translation>Ajouter des notes</translation>
    </message>
    <message>
        <source>Add Nutrition</source>
        <translation>Ajouter les valeurs nutritionnelles</translation>
    </message>
</context>
<context>
    <name>RecipeExport</name>
    <message>
        <source>Prep: %1</source>
        <translation>Préparation&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cook: %1</source>
        <translation>Cuisson&#xa0;: %1</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Total&#xa0;: %1</translation>
    </message>
    <message>
        <source>Servings: %1</source>
        <translation>Portions&#xa0;: %1</translation>
    </message>
    <message>
        <source>Ingredients</source>
        <translation>Ingrédients</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Préparation</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Nutrition</source>
        <translation>Valeurs nutritionnelles</translation>
    </message>
    <message>
        <source>Source: %1</source>
        <translation>Source&#xa0;: %1</translation>
    </message>
    <message>
        <source>Prep Time: %1</source>
        <translation>Temps de préparation&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cook Time: %1</source>
        <translation>Temps de cuisson&#xa0;: %1</translation>
    </message>
    <message>
        <source>Total Time: %1</source>
        <translation>Temps total&#xa0;: %1</translation>
    </message>
    <message>
        <source>Ingredients:</source>
        <translation>Ingrédients&#xa0;:</translation>
    </message>
    <message>
        <source>Method:</source>
        <translation>Préparation&#xa0;:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notes&#xa0;:</translation>
    </message>
    <message>
        <source>Nutrition:</source>
        <translation>Valeurs nutritionnelles&#xa0;:</translation>
    </message>
</context>
<context>
    <name>RecipeExporter</name>
    <message>
        <source>The recipes could not be read</source>
        <translation>Impossible de lire les recettes</translation>
    </message>
    <message>
        <source>Recipes (%1)</source>
        <translation>Recettes (%1)</translation>
    </message>
    <message>
        <source>Could not compress the recipe &quot;%1&quot;</source>
        <translation>Impossible de compresser la recette «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>None of the chosen recipes exist</source>
        <translation>Aucune des recettes choisies n&apos;existe</translation>
    </message>
</context>
<context>
    <name>RecipeOperations</name>
    <message>
        <source>Failed to create recipe</source>
        <translation>Impossible de créer la recette</translation>
    </message>
    <message>
        <source>Invalid recipe tag data</source>
        <translation>Données d&apos;étiquette invalides</translation>
    </message>
    <message>
        <source>Failed to create recipe tag</source>
        <translation>Impossible de créer l&apos;étiquette</translation>
    </message>
    <message>
        <source>Invalid image data</source>
        <translation>Données d&apos;image invalides</translation>
    </message>
    <message>
        <source>Failed to create image</source>
        <translation>Impossible de créer l&apos;image</translation>
    </message>
</context>
<context>
    <name>RecipePanel</name>
    <message>
        <source>Edit Recipe</source>
        <translation>Modifier la recette</translation>
    </message>
    <message>
        <source>Cook</source>
        <translation>Cuisiner</translation>
    </message>
    <message>
        <source>Add to grocery list</source>
        <translation>Ajouter à la liste de courses</translation>
    </message>
    <message>
        <source>Schedule on meal plan</source>
        <translation>Ajouter au planning des repas</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Plus d&apos;options</translation>
    </message>
    <message>
        <source>Add to Grocery List</source>
        <translation>Ajouter à la liste de courses</translation>
    </message>
    <message>
        <source>Schedule on Meal Plan</source>
        <translation>Ajouter au planning des repas</translation>
    </message>
    <message>
        <source>Print Recipe</source>
        <translation>Imprimer la recette</translation>
    </message>
    <message>
        <source>Copy as Text</source>
        <translation>Copier au format texte</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exporter…</translation>
    </message>
    <message>
        <source>Delete Recipe</source>
        <translation>Supprimer la recette</translation>
    </message>
    <message>
        <source>In “%1”</source>
        <translation>Dans « %1 »</translation>
    </message>
    <message>
        <source>Save to My Recipes</source>
        <translation>Enregistrer dans mes recettes</translation>
    </message>
</context>
<context>
    <name>RecipePicker</name>
    <message>
        <source>Add Recipe to Meal Plan</source>
        <translation>Ajouter une recette au planning</translation>
    </message>
    <message>
        <source>Search and select a recipe to add to your meal plan</source>
        <translation>Recherchez une recette à ajouter à votre planning des repas</translation>
    </message>
    <message>
        <source>Search recipes...</source>
        <translation>Rechercher des recettes…</translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation>Effacer les filtres</translation>
    </message>
    <message>
        <source>High Rated</source>
        <translation>Mieux notées</translation>
    </message>
    <message>
        <source>Quick Meals</source>
        <translation>Plats rapides</translation>
    </message>
    <message>
        <source>Tags (%1)</source>
        <translation>Étiquettes (%1)</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>Search tags...</source>
        <translation>Rechercher des étiquettes…</translation>
    </message>
    <message>
        <source>No tags found.</source>
        <translation>Aucune étiquette trouvée.</translation>
    </message>
    <message>
        <source>1 recipe</source>
        <translation>1 recette</translation>
    </message>
    <message>
        <source>%1 recipes</source>
        <translation>%1 recettes</translation>
    </message>
    <message>
        <source>No recipes found</source>
        <translation>Aucune recette trouvée</translation>
    </message>
    <message>
        <source>Loading recipes...</source>
        <translation>Chargement des recettes…</translation>
    </message>
</context>
<context>
    <name>ScannerDialog</name>
    <message>
        <source>Scan QR Code</source>
        <translation>Scanner un code QR</translation>
    </message>
    <message>
        <source>Point your camera at a Pantrel sync QR code to sync your data.</source>
        <translation>Pointez votre caméra vers un code QR de synchronisation Pantrel pour synchroniser vos données.</translation>
    </message>
    <message>
        <source>Starting camera...</source>
        <translation>Démarrage de la caméra…</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Open Image...</source>
        <translation>Ouvrir une image…</translation>
    </message>
    <message>
        <source>Paste Image</source>
        <translation>Coller une image</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ScheduleMealDialog</name>
    <message>
        <source>Schedule on Meal Plan</source>
        <translation>Ajouter au planning des repas</translation>
    </message>
    <message>
        <source>Add “%1” to your meal plan</source>
        <translation>Ajouter «&#xa0;%1&#xa0;» à votre planning des repas</translation>
    </message>
    <message>
        <source>Meal Type</source>
        <translation>Repas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Planifier</translation>
    </message>
</context>
<context>
    <name>SearchableListPopup</name>
    <message>
        <source>Search...</source>
        <translation>Rechercher…</translation>
    </message>
    <message>
        <source>No results.</source>
        <translation>Aucun résultat.</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Manage your sync settings and data</source>
        <translation>Gérez la synchronisation et vos données</translation>
    </message>
    <message>
        <source>Sync Devices</source>
        <translation>Synchroniser des appareils</translation>
    </message>
    <message>
        <source>Scan this QR code on another device to sync your recipes, or scan a code from another device to sync here.</source>
        <translation>Scannez ce code QR sur un autre appareil pour synchroniser vos recettes, ou scannez ici le code d&apos;un autre appareil.</translation>
    </message>
    <message>
        <source>Scan QR Code from Another Device</source>
        <translation>Scanner le code QR d&apos;un autre appareil</translation>
    </message>
    <message>
        <source>Show My Sync Code</source>
        <translation>Afficher mon code de synchronisation</translation>
    </message>
    <message>
        <source>Sync QR code</source>
        <translation>Code QR de synchronisation</translation>
    </message>
    <message>
        <source>Sync Link</source>
        <translation>Lien de synchronisation</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copier le lien</translation>
    </message>
    <message>
        <source>Share this link or QR code to sync another device.</source>
        <translation>Partagez ce lien ou ce code QR pour synchroniser un autre appareil.</translation>
    </message>
    <message>
        <source>Show Mnemonic</source>
        <translation>Afficher la phrase de récupération</translation>
    </message>
    <message>
        <source>Copy mnemonic</source>
        <translation>Copier la phrase</translation>
    </message>
    <message>
        <source>Keep this phrase secret. Anyone with it can access your data.</source>
        <translation>Gardez cette phrase secrète. Toute personne qui la connaît peut accéder à vos données.</translation>
    </message>
    <message>
        <source>Enter Mnemonic Manually</source>
        <translation>Saisir la phrase manuellement</translation>
    </message>
    <message>
        <source>Enter mnemonic phrase...</source>
        <translation>Saisissez la phrase de récupération…</translation>
    </message>
    <message>
        <source>Sync with this Mnemonic</source>
        <translation>Synchroniser avec cette phrase</translation>
    </message>
    <message>
        <source>Relay Server</source>
        <translation>Serveur relais</translation>
    </message>
    <message>
        <source>Configure which sync relay to connect to. Leave blank to use the default.</source>
        <translation>Choisissez le relais de synchronisation à utiliser. Laissez vide pour utiliser celui par défaut.</translation>
    </message>
    <message>
        <source>Relay URL</source>
        <translation>URL du relais</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Jeton</translation>
    </message>
    <message>
        <source>Optional auth token</source>
        <translation>Jeton d&apos;authentification facultatif</translation>
    </message>
    <message>
        <source>Save &amp; Reconnect</source>
        <translation>Enregistrer et reconnecter</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Customize how recipes are displayed</source>
        <translation>Personnalisez l&apos;affichage des recettes</translation>
    </message>
    <message>
        <source>Measurement Units</source>
        <translation>Unités de mesure</translation>
    </message>
    <message>
        <source>Convert ingredient quantities when viewing recipes</source>
        <translation>Convertir les quantités d&apos;ingrédients à l&apos;affichage des recettes</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>D&apos;origine</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Métrique</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Impérial</translation>
    </message>
    <message>
        <source>Inline Ingredient Quantities</source>
        <translation>Quantités dans les étapes</translation>
    </message>
    <message>
        <source>Show quantities from the ingredient list on highlighted ingredients in cooking mode steps</source>
        <translation>En mode cuisine, afficher dans les étapes les quantités de la liste d&apos;ingrédients à côté des ingrédients mis en évidence</translation>
    </message>
    <message>
        <source>Import Ratings</source>
        <translation>Importer les notes</translation>
    </message>
    <message>
        <source>Include ratings when importing recipes from the web or Paprika</source>
        <translation>Inclure les notes lors de l&apos;importation de recettes depuis le Web ou Paprika</translation>
    </message>
    <message>
        <source>Trim &quot;Recipe&quot; from Names</source>
        <translation>Retirer «&#xa0;Recipe&#xa0;» des noms</translation>
    </message>
    <message>
        <source>Automatically remove &quot;Recipe&quot; from the beginning or end of imported recipe names</source>
        <translation>Retirer automatiquement «&#xa0;Recipe&#xa0;» au début ou à la fin du nom des recettes importées</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>The language of the interface, dates and ingredient lines on this device</source>
        <translation>Langue de l&apos;interface, des dates et des lignes d&apos;ingrédients sur cet appareil</translation>
    </message>
    <message>
        <source>The new language shows after Pantrel restarts.</source>
        <translation>La nouvelle langue s&apos;affichera au redémarrage de Pantrel.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Redémarrer maintenant</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Catégories</translation>
    </message>
    <message>
        <source>Organize recipes into categories and subcategories</source>
        <translation>Classez vos recettes en catégories et sous-catégories</translation>
    </message>
    <message>
        <source>No categories yet. Create your first one below.</source>
        <translation>Aucune catégorie pour l&apos;instant. Créez la première ci-dessous.</translation>
    </message>
    <message>
        <source>Delete category %1</source>
        <translation>Supprimer la catégorie %1</translation>
    </message>
    <message>
        <source>Category name...</source>
        <translation>Nom de la catégorie…</translation>
    </message>
    <message>
        <source>Parent category (optional)</source>
        <translation>Catégorie parente (facultatif)</translation>
    </message>
    <message>
        <source>Add category</source>
        <translation>Ajouter une catégorie</translation>
    </message>
    <message>
        <source>Import Recipes</source>
        <translation>Importer des recettes</translation>
    </message>
    <message>
        <source>Import recipes from other apps or websites</source>
        <translation>Importez des recettes depuis d&apos;autres applications ou des sites web</translation>
    </message>
    <message>
        <source>Fix Image Sync</source>
        <translation>Réparer la synchronisation des images</translation>
    </message>
    <message>
        <source>Recompress oversized images so they sync between devices. Images over ~4MB can exceed the relay&apos;s message limit and fail to sync.</source>
        <translation>Recompresser les images trop volumineuses pour qu&apos;elles se synchronisent entre appareils. Au-delà d&apos;environ 4 Mo, une image peut dépasser la taille maximale des messages du relais et ne pas se synchroniser.</translation>
    </message>
    <message>
        <source>Optimize Images for Sync</source>
        <translation>Optimiser les images pour la synchronisation</translation>
    </message>
    <message>
        <source>Danger Zone</source>
        <translation>Zone de danger</translation>
    </message>
    <message>
        <source>Actions that will remove access to your current data</source>
        <translation>Actions qui supprimeront l&apos;accès à vos données actuelles</translation>
    </message>
    <message>
        <source>Start Fresh</source>
        <translation>Repartir de zéro</translation>
    </message>
    <message>
        <source>Confirm Sync</source>
        <translation>Confirmer la synchronisation</translation>
    </message>
    <message>
        <source>This will replace your current data with data from the synced device. This action cannot be undone.</source>
        <translation>Vos données actuelles seront remplacées par celles de l&apos;appareil synchronisé. Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Synchroniser maintenant</translation>
    </message>
    <message>
        <source>Start with a new account?</source>
        <translation>Repartir avec un nouveau compte&#xa0;?</translation>
    </message>
    <message>
        <source>This will generate a new sync code and create a fresh account. You will lose access to your current recipes, meal plans, and grocery lists on this device. If you have your current sync code saved, you can restore access later.</source>
        <translation>Un nouveau code de synchronisation et un nouveau compte seront créés. Vous perdrez l&apos;accès à vos recettes, plannings des repas et listes de courses actuels sur cet appareil. Si vous avez conservé votre code de synchronisation actuel, vous pourrez restaurer l&apos;accès plus tard.</translation>
    </message>
    <message>
        <source>Syncing your data...</source>
        <translation>Synchronisation de vos données…</translation>
    </message>
    <message>
        <source>Please don&apos;t close the app</source>
        <translation>Veuillez ne pas fermer l&apos;application</translation>
    </message>
    <message>
        <source>Household</source>
        <translation>Foyer</translation>
    </message>
    <message>
        <source>Share grocery lists and meal plans with the people you live with. Your own recipes stay yours.</source>
        <translation>Partagez vos listes de courses et plannings de repas avec les personnes avec qui vous vivez. Vos propres recettes restent les vôtres.</translation>
    </message>
</context>
<context>
    <name>SettingsRules</name>
    <message>
        <source>Scanner element not found</source>
        <translation>Élément de scanner introuvable</translation>
    </message>
    <message>
        <source>Camera permission denied. Please allow camera access.</source>
        <translation>Accès à la caméra refusé. Veuillez autoriser l&apos;accès à la caméra.</translation>
    </message>
    <message>
        <source>No camera found. Please use a device with a camera.</source>
        <translation>Aucune caméra trouvée. Veuillez utiliser un appareil équipé d&apos;une caméra.</translation>
    </message>
    <message>
        <source>Failed to start camera</source>
        <translation>Impossible de démarrer la caméra</translation>
    </message>
    <message>
        <source>All images are already optimized for sync.</source>
        <translation>Toutes les images sont déjà optimisées pour la synchronisation.</translation>
    </message>
    <message>
        <source>Recompressed 1 image.</source>
        <translation>1 image recompressée.</translation>
    </message>
    <message>
        <source>Recompressed %1 images.</source>
        <translation>%1 images recompressées.</translation>
    </message>
    <message>
        <source> %1 failed.</source>
        <translation> %1 en échec.</translation>
    </message>
</context>
<context>
    <name>SharedMark</name>
    <message>
        <source>Shared in %1</source>
        <translation>Partagée dans %1</translation>
    </message>
    <message>
        <source>Shared · %1</source>
        <translation>Partagée · %1</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Your personal recipe book</source>
        <translation>Votre carnet de recettes</translation>
    </message>
    <message>
        <source>Add Recipe</source>
        <translation>Ajouter une recette</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Catégories</translation>
    </message>
</context>
<context>
    <name>SourceControl</name>
    <message>
        <source>Add source URL...</source>
        <translation>Ajouter l&apos;URL source…</translation>
    </message>
    <message>
        <source>Edit source URL</source>
        <translation>Modifier l&apos;URL source</translation>
    </message>
    <message>
        <source>Open source URL</source>
        <translation>Ouvrir l&apos;URL source</translation>
    </message>
</context>
<context>
    <name>SpaceCard</name>
    <message>
        <source>Invite...</source>
        <translation>Inviter...</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <translation>%1 (vous)</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Retirer %1</translation>
    </message>
</context>
<context>
    <name>TagChip</name>
    <message>
        <source>Remove tag %1</source>
        <translation>Retirer l&apos;étiquette %1</translation>
    </message>
</context>
<context>
    <name>TagControl</name>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Type tag...</source>
        <translation>Saisir une étiquette…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>TimerChip</name>
    <message>
        <source>Pause timer</source>
        <translation>Mettre le minuteur en pause</translation>
    </message>
    <message>
        <source>Resume timer</source>
        <translation>Reprendre le minuteur</translation>
    </message>
    <message>
        <source>Reset timer</source>
        <translation>Réinitialiser le minuteur</translation>
    </message>
    <message>
        <source>Dismiss timer</source>
        <translation>Fermer le minuteur</translation>
    </message>
</context>
<context>
    <name>UpdateBanner</name>
    <message>
        <source>Version %1 is available</source>
        <translation>La version %1 est disponible</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Téléchargement de la mise à jour…</translation>
    </message>
    <message>
        <source>Update ready — restarting...</source>
        <translation>Mise à jour prête — redémarrage…</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ignorer</translation>
    </message>
</context>
<context>
    <name>UrlImportDialog</name>
    <message>
        <source>Import from URL</source>
        <translation>Importer depuis une URL</translation>
    </message>
    <message>
        <source>Paste a recipe URL and we&apos;ll extract the recipe automatically.</source>
        <translation>Collez l&apos;URL d&apos;une recette&#xa0;: elle sera importée automatiquement.</translation>
    </message>
    <message>
        <source>https://example.com/recipes/lemon-tart</source>
        <translation>https://example.com/recettes/tarte-au-citron</translation>
    </message>
    <message>
        <source>Recipe URL</source>
        <translation>URL de la recette</translation>
    </message>
    <message>
        <source>Fetching and parsing recipe...</source>
        <translation>Récupération et analyse de la recette…</translation>
    </message>
    <message>
        <source>Recipe Imported</source>
        <translation>Recette importée</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>Échec de l&apos;importation</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Import Another</source>
        <translation>Importer une autre</translation>
    </message>
    <message>
        <source>Open Recipe</source>
        <translation>Ouvrir la recette</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
</context>
<context>
    <name>WeekView</name>
    <message>
        <source>Previous week</source>
        <translation>Semaine précédente</translation>
    </message>
    <message>
        <source>Next week</source>
        <translation>Semaine suivante</translation>
    </message>
    <message>
        <source>Add meal</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>No meals</source>
        <translation>Aucun repas</translation>
    </message>
    <message>
        <source>Delete meal</source>
        <translation>Supprimer le repas</translation>
    </message>
</context>
<context>
    <name>pantrel::households</name>
    <message>
        <source>This invite has already been used. Ask for a new one.</source>
        <translation>Cette invitation a déjà été utilisée. Demandez-en une nouvelle.</translation>
    </message>
    <message>
        <source>This invite is no longer valid. Ask for a new one.</source>
        <translation>Cette invitation n&apos;est plus valable. Demandez-en une nouvelle.</translation>
    </message>
    <message>
        <source>You were removed from this space.</source>
        <translation>Vous avez été retiré de cet espace.</translation>
    </message>
</context>
<context>
    <name>pantrel::households::Done</name>
    <message>
        <source>The store is not open.</source>
        <translation>La base de données n&apos;est pas ouverte.</translation>
    </message>
</context>
<context>
    <name>pantrel::households::HouseholdController</name>
    <message>
        <source>No invite found in this QR code.</source>
        <translation>Aucune invitation trouvée dans ce code QR.</translation>
    </message>
    <message>
        <source>Joining…</source>
        <translation>Connexion à l&apos;espace…</translation>
    </message>
    <message>
        <source>You left this space.</source>
        <translation>Vous avez quitté cet espace.</translation>
    </message>
    <message>
        <source>You were removed from this space.</source>
        <translation>Vous avez été retiré de cet espace.</translation>
    </message>
    <message>
        <source>The invite was refused.</source>
        <translation>L&apos;invitation a été refusée.</translation>
    </message>
    <message>
        <source>someone</source>
        <translation>quelqu&apos;un</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>Échec de la copie</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copié dans le presse-papiers</translation>
    </message>
    <message>
        <source>No QR code image on the clipboard.</source>
        <translation>Aucune image de code QR dans le presse-papiers.</translation>
    </message>
</context>
<context>
    <name>pantrel::households::HouseholdSpaces</name>
    <message>
        <source>Give the space a name of up to 200 characters.</source>
        <translation>Donnez à l&apos;espace un nom de 200 caractères au maximum.</translation>
    </message>
    <message>
        <source>Give your name of up to 200 characters.</source>
        <translation>Indiquez un nom de 200 caractères au maximum.</translation>
    </message>
    <message>
        <source>This device is not a member of that space.</source>
        <translation>Cet appareil n&apos;est pas membre de cet espace.</translation>
    </message>
    <message>
        <source>An invite lasts from 1 hour to 1 year.</source>
        <translation>Une invitation dure de 1 heure à 1 an.</translation>
    </message>
    <message>
        <source>This space cannot be shared by a link.</source>
        <translation>Cet espace ne peut pas être partagé par un lien.</translation>
    </message>
    <message>
        <source>You are already in this space.</source>
        <translation>Vous faites déjà partie de cet espace.</translation>
    </message>
    <message>
        <source>To go, leave the space instead.</source>
        <translation>Pour partir, quittez plutôt l&apos;espace.</translation>
    </message>
    <message>
        <source>That person is not a member of this space.</source>
        <translation>Cette personne n&apos;est pas membre de cet espace.</translation>
    </message>
    <message>
        <source>Leave the space first.</source>
        <translation>Quittez d&apos;abord l&apos;espace.</translation>
    </message>
    <message>
        <source>This invite has expired. Ask for a new one.</source>
        <translation>Cette invitation a expiré. Demandez-en une nouvelle.</translation>
    </message>
</context>
<context>
    <name>pantrel::import::FileImportModel</name>
    <message>
        <source>%1 of %2 recipes</source>
        <translation>%1 sur %2 recettes</translation>
    </message>
    <message>
        <source>Extracting recipes...</source>
        <translation>Extraction des recettes…</translation>
    </message>
    <message>
        <source>Importing recipes...</source>
        <translation>Importation des recettes…</translation>
    </message>
    <message>
        <source>Import Recipes</source>
        <translation>Importer des recettes</translation>
    </message>
    <message>
        <source>Unsupported file type. Supported formats: %1</source>
        <translation>Type de fichier non pris en charge. Formats pris en charge&#xa0;: %1</translation>
    </message>
    <message>
        <source>not a local file</source>
        <translation>fichier non local</translation>
    </message>
    <message>
        <source>Failed to read file: %1</source>
        <translation>Impossible de lire le fichier&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>pantrel::import::ImportPageModel</name>
    <message>
        <source>Could not extract a recipe from %1</source>
        <translation>Impossible d&apos;extraire une recette de %1</translation>
    </message>
    <message>
        <source>No recipe data received. Make sure the Pantrel extension is installed.</source>
        <translation>Aucune donnée de recette reçue. Vérifiez que l&apos;extension Pantrel est installée.</translation>
    </message>
    <message>
        <source>Failed to save the recipe.</source>
        <translation>Impossible d&apos;enregistrer la recette.</translation>
    </message>
</context>
<context>
    <name>pantrel::import::UrlImportModel</name>
    <message>
        <source>Could not extract a recipe from this page. Make sure the URL points to a recipe.</source>
        <translation>Aucune recette trouvée sur cette page. Vérifiez que l&apos;URL mène bien à une recette.</translation>
    </message>
    <message>
        <source>Failed to save the recipe.</source>
        <translation>Impossible d&apos;enregistrer la recette.</translation>
    </message>
</context>
<context>
    <name>pantrel::planning::MealPlanController</name>
    <message>
        <source>Mine</source>
        <translation>Le mien</translation>
    </message>
</context>
<context>
    <name>pantrel::recipes::CategoryStore</name>
    <message>
        <source>Failed to create category</source>
        <translation>Impossible de créer la catégorie</translation>
    </message>
</context>
<context>
    <name>pantrel::recipes::ExportController</name>
    <message>
        <source>Pantrel recipes</source>
        <translation>Recettes Pantrel</translation>
    </message>
    <message>
        <source>Export Recipe</source>
        <translation>Exporter la recette</translation>
    </message>
    <message numerus="yes">
        <source>Export %n Recipes</source>
        <translation>
            <numerusform>Exporter %n recette</numerusform>
            <numerusform>Exporter %n recettes</numerusform>
        </translation>
    </message>
    <message>
        <source>Paprika archive (*.paprikarecipes)</source>
        <translation>Archive Paprika (*.paprikarecipes)</translation>
    </message>
    <message>
        <source>Web page (*.html)</source>
        <translation>Page web (*.html)</translation>
    </message>
    <message>
        <source>Exported 1 recipe</source>
        <translation>1 recette exportée</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n recipes</source>
        <translation>
            <numerusform>%n recette exportée</numerusform>
            <numerusform>%n recettes exportées</numerusform>
        </translation>
    </message>
    <message>
        <source>Export cancelled</source>
        <translation>Exportation annulée</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <translation>Échec de l&apos;exportation&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>pantrel::recipes::KeepAwake</name>
    <message>
        <source>Cooking mode is open</source>
        <translation>Le mode cuisine est ouvert</translation>
    </message>
</context>
<context>
    <name>pantrel::recipes::MethodEditor</name>
    <message>
        <source>Heading %1</source>
        <translation>Titre %1</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Paragraphe</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
</context>
<context>
    <name>pantrel::recipes::RecipeEditorModel</name>
    <message>
        <source>Failed to upload image. The file may be too large or in an unsupported format.</source>
        <translation>Impossible d&apos;ajouter l&apos;image. Le fichier est peut-être trop volumineux ou dans un format non pris en charge.</translation>
    </message>
    <message>
        <source>Recipe copied to clipboard</source>
        <translation>Recette copiée dans le presse-papiers</translation>
    </message>
    <message>
        <source>Print Recipe</source>
        <translation>Imprimer la recette</translation>
    </message>
    <message>
        <source>Could not save the recipe</source>
        <translation>Impossible d&apos;enregistrer la recette</translation>
    </message>
    <message>
        <source>Saved to your recipes</source>
        <translation>Enregistrée dans vos recettes</translation>
    </message>
</context>
<context>
    <name>pantrel::settings::SettingsController</name>
    <message>
        <source>Invalid QR code. Please scan a valid Pantrel sync code.</source>
        <translation>Code QR invalide. Veuillez scanner un code de synchronisation Pantrel valide.</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>Échec de la copie</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copié dans le presse-papiers</translation>
    </message>
    <message>
        <source>original</source>
        <translation>d&apos;origine</translation>
    </message>
    <message>
        <source>metric</source>
        <translation>métrique</translation>
    </message>
    <message>
        <source>imperial</source>
        <translation>impérial</translation>
    </message>
    <message>
        <source>Units set to %1</source>
        <translation>Unités&#xa0;: %1</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>Relay settings saved. Reloading...</source>
        <translation>Paramètres du relais enregistrés. Rechargement…</translation>
    </message>
    <message>
        <source>No parent (top level)</source>
        <translation>Aucune (niveau supérieur)</translation>
    </message>
    <message>
        <source>Category &quot;%1&quot; created</source>
        <translation>Catégorie «&#xa0;%1&#xa0;» créée</translation>
    </message>
    <message>
        <source>Scanning images...</source>
        <translation>Analyse des images…</translation>
    </message>
    <message>
        <source>Compressing %1/%2...</source>
        <translation>Compression %1/%2…</translation>
    </message>
    <message>
        <source>Failed to recompress images.</source>
        <translation>Impossible de recompresser les images.</translation>
    </message>
    <message>
        <source>No QR code image on the clipboard.</source>
        <translation>Aucune image de code QR dans le presse-papiers.</translation>
    </message>
</context>
</TS>
