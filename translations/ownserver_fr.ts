<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>ownserver::SettingsWindow</name>
    <message>
        <source>Own server settings</source>
        <translation>Paramètres du serveur personnel</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Make active</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>default</source>
        <translation>par défaut</translation>
    </message>
    <message>
        <source>/home/me/.ssh/id_ed25519 (empty: the password)</source>
        <translation>/home/moi/.ssh/id_ed25519 (vide&#xa0;: le mot de passe)</translation>
    </message>
    <message>
        <source>No encryption (plain FTP)</source>
        <translation>Sans chiffrement (FTP simple)</translation>
    </message>
    <message>
        <source>Without encryption the password and the pictures travel in clear: anyone on the way can read them.</source>
        <translation>Sans chiffrement, le mot de passe et les images circulent en clair&#xa0;: n’importe qui sur le trajet peut les lire.</translation>
    </message>
    <message>
        <source>optional: a CA certificate file to trust</source>
        <translation>facultatif&#xa0;: un fichier de certificat d’AC de confiance</translation>
    </message>
    <message>
        <source>Nextcloud/ownCloud: make a public share link</source>
        <translation>Nextcloud/ownCloud&#xa0;: créer un lien de partage public</translation>
    </message>
    <message>
        <source>Path-style addresses (endpoint/bucket/key)</source>
        <translation>Adresses de style chemin (point d’accès/bucket/clé)</translation>
    </message>
    <message>
        <source>Make pictures public (public-read)</source>
        <translation>Rendre les images publiques (public-read)</translation>
    </message>
    <message>
        <source>{yyyy} {mm} {dd} {hh} {nn} {ss} {name} {random} {ext}; &quot;/&quot; makes folders</source>
        <translation>{yyyy} {mm} {dd} {hh} {nn} {ss} {name} {random} {ext}&#xa0;; «&#xa0;/&#xa0;» crée des dossiers</translation>
    </message>
    <message>
        <source>Replace a file of the same name</source>
        <translation>Remplacer un fichier du même nom</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Choose the private key</source>
        <translation>Choisir la clé privée</translation>
    </message>
    <message>
        <source>Key file</source>
        <translation>Fichier de clé</translation>
    </message>
    <message>
        <source>WebDAV address</source>
        <translation>Adresse WebDAV</translation>
    </message>
    <message>
        <source>Endpoint</source>
        <translation>Point d’accès</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Région</translation>
    </message>
    <message>
        <source>Bucket</source>
        <translation>Bucket</translation>
    </message>
    <message>
        <source>Choose the certificate authority file</source>
        <translation>Choisir le fichier de l’autorité de certification</translation>
    </message>
    <message>
        <source>CA file</source>
        <translation>Fichier d’AC</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Name pattern</source>
        <translation>Modèle de nom</translation>
    </message>
    <message>
        <source>Link template</source>
        <translation>Modèle de lien</translation>
    </message>
    <message>
        <source>Link preview</source>
        <translation>Aperçu du lien</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Tester</translation>
    </message>
    <message>
        <source> - active</source>
        <translation> – active</translation>
    </message>
    <message>
        <source>Not read: %1</source>
        <translation>Non lu&#xa0;:&#xa0;%1</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>inchangé</translation>
    </message>
    <message>
        <source>The destination &quot;%1&quot; has changes that were not saved. Save them before closing?</source>
        <translation>La destination «&#xa0;%1&#xa0;» a des modifications non enregistrées. Les enregistrer avant de fermer&#xa0;?</translation>
    </message>
    <message>
        <source>Unsaved destination</source>
        <translation>Destination non enregistrée</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir…</translation>
    </message>
    <message>
        <source>Access key</source>
        <translation>Clé d’accès</translation>
    </message>
    <message>
        <source>Secret key</source>
        <translation>Clé secrète</translation>
    </message>
    <message>
        <source>Password or key passphrase</source>
        <translation>Mot de passe ou phrase de passe de la clé</translation>
    </message>
    <message>
        <source>(no link yet: fill in the link template, e.g. https://i.example.org/{path})</source>
        <translation>(pas encore de lien&#xa0;: remplissez le modèle de lien, p. ex. https://i.example.org/{path})</translation>
    </message>
    <message>
        <source>My server</source>
        <translation>Mon serveur</translation>
    </message>
    <message>
        <source>Fill in the new destination and press Save.</source>
        <translation>Remplissez la nouvelle destination et cliquez sur Enregistrer.</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Non enregistré&#xa0;:&#xa0;%1</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Enregistré.</translation>
    </message>
    <message>
        <source>Removed.</source>
        <translation>Retiré.</translation>
    </message>
    <message>
        <source>Cannot test: %1</source>
        <translation>Test impossible&#xa0;:&#xa0;%1</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>Test en cours…</translation>
    </message>
    <message>
        <source>Unknown host key</source>
        <translation>Clé d’hôte inconnue</translation>
    </message>
    <message>
        <source>Host key changed</source>
        <translation>Clé d’hôte modifiée</translation>
    </message>
    <message>
        <source>The server %1 is not known yet. Its %2 host key has the fingerprint

%3

Trust it only if it is the one your server shows: on the server, run

ssh-keygen -lf /etc/ssh/ssh_host_%4_key.pub

Trust this key?</source>
        <translation>Le serveur&#xa0;%1 n’est pas encore connu. Sa clé d’hôte %2 a l’empreinte

%3

Ne lui faites confiance que si votre serveur montre la même&#xa0;: sur le serveur, lancez

ssh-keygen -lf /etc/ssh/ssh_host_%4_key.pub

Faire confiance à cette clé&#xa0;?</translation>
    </message>
    <message>
        <source>(unnamed type)</source>
        <translation>(type sans nom)</translation>
    </message>
</context>
</TS>
