<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>ownserver::SettingsWindow</name>
    <message>
        <source>Own server settings</source>
        <translation>Configurações do servidor próprio</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Make active</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>default</source>
        <translation>padrão</translation>
    </message>
    <message>
        <source>/home/me/.ssh/id_ed25519 (empty: the password)</source>
        <translation>/home/eu/.ssh/id_ed25519 (vazio: a senha)</translation>
    </message>
    <message>
        <source>No encryption (plain FTP)</source>
        <translation>Sem criptografia (FTP simples)</translation>
    </message>
    <message>
        <source>Without encryption the password and the pictures travel in clear: anyone on the way can read them.</source>
        <translation>Sem criptografia, a senha e as imagens trafegam abertas: qualquer um no caminho pode lê-las.</translation>
    </message>
    <message>
        <source>optional: a CA certificate file to trust</source>
        <translation>opcional: um arquivo de certificado de CA confiável</translation>
    </message>
    <message>
        <source>Nextcloud/ownCloud: make a public share link</source>
        <translation>Nextcloud/ownCloud: criar um link público de compartilhamento</translation>
    </message>
    <message>
        <source>Path-style addresses (endpoint/bucket/key)</source>
        <translation>Endereços no estilo caminho (endpoint/bucket/chave)</translation>
    </message>
    <message>
        <source>Make pictures public (public-read)</source>
        <translation>Tornar as imagens públicas (public-read)</translation>
    </message>
    <message>
        <source>{yyyy} {mm} {dd} {hh} {nn} {ss} {name} {random} {ext}; &quot;/&quot; makes folders</source>
        <translation>{yyyy} {mm} {dd} {hh} {nn} {ss} {name} {random} {ext}; “/” cria pastas</translation>
    </message>
    <message>
        <source>Replace a file of the same name</source>
        <translation>Substituir um arquivo de mesmo nome</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuário</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Choose the private key</source>
        <translation>Escolher a chave privada</translation>
    </message>
    <message>
        <source>Key file</source>
        <translation>Arquivo da chave</translation>
    </message>
    <message>
        <source>WebDAV address</source>
        <translation>Endereço WebDAV</translation>
    </message>
    <message>
        <source>Endpoint</source>
        <translation>Endpoint</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Região</translation>
    </message>
    <message>
        <source>Bucket</source>
        <translation>Bucket</translation>
    </message>
    <message>
        <source>Choose the certificate authority file</source>
        <translation>Escolher o arquivo da autoridade certificadora</translation>
    </message>
    <message>
        <source>CA file</source>
        <translation>Arquivo da CA</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Name pattern</source>
        <translation>Padrão de nome</translation>
    </message>
    <message>
        <source>Link template</source>
        <translation>Modelo de link</translation>
    </message>
    <message>
        <source>Link preview</source>
        <translation>Prévia do link</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testar</translation>
    </message>
    <message>
        <source> - active</source>
        <translation> – ativo</translation>
    </message>
    <message>
        <source>Not read: %1</source>
        <translation>Não lido: %1</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>inalterado</translation>
    </message>
    <message>
        <source>The destination &quot;%1&quot; has changes that were not saved. Save them before closing?</source>
        <translation>O destino “%1” tem alterações não salvas. Salvá-las antes de fechar?</translation>
    </message>
    <message>
        <source>Unsaved destination</source>
        <translation>Destino não salvo</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Procurar…</translation>
    </message>
    <message>
        <source>Access key</source>
        <translation>Chave de acesso</translation>
    </message>
    <message>
        <source>Secret key</source>
        <translation>Chave secreta</translation>
    </message>
    <message>
        <source>Password or key passphrase</source>
        <translation>Senha ou frase secreta da chave</translation>
    </message>
    <message>
        <source>(no link yet: fill in the link template, e.g. https://i.example.org/{path})</source>
        <translation>(ainda sem link: preencha o modelo de link, p. ex. https://i.example.org/{path})</translation>
    </message>
    <message>
        <source>My server</source>
        <translation>Meu servidor</translation>
    </message>
    <message>
        <source>Fill in the new destination and press Save.</source>
        <translation>Preencha o novo destino e clique em Salvar.</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Não salvo: %1</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Salvo.</translation>
    </message>
    <message>
        <source>Removed.</source>
        <translation>Removido.</translation>
    </message>
    <message>
        <source>Cannot test: %1</source>
        <translation>Não é possível testar: %1</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>Testando…</translation>
    </message>
    <message>
        <source>Unknown host key</source>
        <translation>Chave de host desconhecida</translation>
    </message>
    <message>
        <source>Host key changed</source>
        <translation>A chave de host mudou</translation>
    </message>
    <message>
        <source>The server %1 is not known yet. Its %2 host key has the fingerprint

%3

Trust it only if it is the one your server shows: on the server, run

ssh-keygen -lf /etc/ssh/ssh_host_%4_key.pub

Trust this key?</source>
        <translation>O servidor %1 ainda não é conhecido. Sua chave de host %2 tem a impressão digital

%3

Confie nela só se for a que o seu servidor mostra: no servidor, execute

ssh-keygen -lf /etc/ssh/ssh_host_%4_key.pub

Confiar nesta chave?</translation>
    </message>
    <message>
        <source>(unnamed type)</source>
        <translation>(tipo sem nome)</translation>
    </message>
</context>
</TS>
