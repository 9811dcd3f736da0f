<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>customuploader::ConfigEditDialog</name>
    <message>
        <source>Edit %1</source>
        <translation>Editar %1</translation>
    </message>
    <message>
        <source>Description text</source>
        <translation>Texto da descrição</translation>
    </message>
    <message>
        <source>Secrets (kept outside the file)</source>
        <translation>Segredos (guardados fora do arquivo)</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>não definido</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation>Mostrar %1</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Não salvo: %1</translation>
    </message>
</context>
<context>
    <name>customuploader::SettingsWindow</name>
    <message>
        <source>Custom uploader</source>
        <translation>Envio personalizado</translation>
    </message>
    <message>
        <source>Hosts described by .sxcu files. The active one receives the uploads.
Folder: %1</source>
        <translation>Serviços descritos por arquivos .sxcu. O ativo recebe os envios.
Pasta: %1</translation>
    </message>
    <message>
        <source>Custom uploader descriptions</source>
        <translation>Descrições de envio personalizado</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importar…</translation>
    </message>
    <message>
        <source>Make active</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Editar…</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Import descriptions</source>
        <translation>Importar descrições</translation>
    </message>
    <message>
        <source>Make the selected description active</source>
        <translation>Ativar a descrição selecionada</translation>
    </message>
    <message>
        <source>Edit the selected description</source>
        <translation>Editar a descrição selecionada</translation>
    </message>
    <message>
        <source>Test the selected description</source>
        <translation>Testar a descrição selecionada</translation>
    </message>
    <message>
        <source>Remove the selected description</source>
        <translation>Remover a descrição selecionada</translation>
    </message>
    <message>
        <source>API keys, tokens and passwords are kept in the desktop keyring.</source>
        <translation>Chaves de API, tokens e senhas ficam no chaveiro da área de trabalho.</translation>
    </message>
    <message>
        <source>No desktop keyring answered: API keys, tokens and passwords are kept in %1, readable only by you.</source>
        <translation>Nenhum chaveiro da área de trabalho respondeu: chaves de API, tokens e senhas ficam em %1, legível só por você.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Import custom uploader files</source>
        <translation>Importar arquivos de envio personalizado</translation>
    </message>
    <message>
        <source>Custom uploader files (*.sxcu);;JSON files (*.json);;All files (*)</source>
        <translation>Arquivos de envio personalizado (*.sxcu);;Arquivos JSON (*.json);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>%1 (active)</source>
        <translation>%1 (ativa)</translation>
    </message>
    <message>
        <source>Some files in the folder could not be read:</source>
        <translation>Alguns arquivos da pasta não puderam ser lidos:</translation>
    </message>
    <message>
        <source>.

Replace it?</source>
        <translation>.

Substituí-la?</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Imported: %1</source>
        <translation>Importadas: %1</translation>
    </message>
    <message>
        <source>Kept as they were: %1</source>
        <translation>Mantidas como estavam: %1</translation>
    </message>
    <message>
        <source>Refused:
%1</source>
        <translation>Recusadas:
%1</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 salva.</translation>
    </message>
    <message>
        <source>Test not started: %1</source>
        <translation>Teste não iniciado: %1</translation>
    </message>
    <message>
        <source>Sending a small test picture to %1...</source>
        <translation>Enviando uma pequena imagem de teste para %1…</translation>
    </message>
    <message>
        <source>Test upload failed: %1</source>
        <translation>O envio de teste falhou: %1</translation>
    </message>
    <message>
        <source>Test upload worked: %1</source>
        <translation>O envio de teste funcionou: %1</translation>
    </message>
    <message>
        <source>Test upload failed: not enough memory</source>
        <translation>O envio de teste falhou: memória insuficiente</translation>
    </message>
    <message>
        <source>Test upload failed: internal error (%1)</source>
        <translation>O envio de teste falhou: erro interno (%1)</translation>
    </message>
    <message>
        <source>Test upload failed: internal error</source>
        <translation>O envio de teste falhou: erro interno</translation>
    </message>
    <message>
        <source>Remove %1 and its stored secrets?</source>
        <translation>Remover %1 e seus segredos salvos?</translation>
    </message>
    <message>
        <source>Removed %1.</source>
        <translation>%1 removida.</translation>
    </message>
</context>
</TS>
