<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Picture Uploader</source>
        <translation>Envio de imagens</translation>
    </message>
    <message>
        <source>Upload pictures to image hosts and copy their links</source>
        <translation>Enviar imagens a serviços de hospedagem e copiar os links</translation>
    </message>
    <message>
        <source>Take screenshot and upload</source>
        <translation>Capturar a tela e enviar</translation>
    </message>
    <message>
        <source>Paste and upload</source>
        <translation>Colar e enviar</translation>
    </message>
    <message>
        <source>Upload with Kestrin Tovrel</source>
        <translation>Enviar com o Kestrin Tovrel</translation>
    </message>
    <message>
        <source>Send the pictures to the image host and copy their links</source>
        <translation>Enviar as imagens ao serviço e copiar os links</translation>
    </message>
</context>
<context>
    <name>TovrelProgram</name>
    <message>
        <source>Still running in the tray. Choose Quit in its menu to end the program.</source>
        <translation>Continua em execução na bandeja do sistema. Escolha “Sair” no menu dela para encerrar o programa.</translation>
    </message>
</context>
<context>
    <name>tovrel::CantLoadPictureBox</name>
    <message>
        <source>This picture could not be loaded:</source>
        <translation>Não foi possível carregar esta imagem:</translation>
    </message>
    <message>
        <source>These %1 pictures could not be loaded:</source>
        <translation>Não foi possível carregar estas %1 imagens:</translation>
    </message>
    <message>
        <source>
... and %1 more (Show Details lists them all)</source>
        <translation>
… e mais %1 (“Mostrar detalhes” lista todas)</translation>
    </message>
</context>
<context>
    <name>tovrel::DescriptionImportBox</name>
    <message>
        <source>Import custom uploader description</source>
        <translation>Importar descrição de envio personalizado</translation>
    </message>
</context>
<context>
    <name>tovrel::DesktopNotifier</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Copy again</source>
        <translation>Copiar de novo</translation>
    </message>
    <message>
        <source>Upload stopped: 1 picture uploaded</source>
        <translation>Envio interrompido: 1 imagem enviada</translation>
    </message>
    <message>
        <source>Upload stopped: %1 pictures uploaded</source>
        <translation>Envio interrompido: %1 imagens enviadas</translation>
    </message>
    <message>
        <source>1 picture failed</source>
        <translation>1 imagem falhou</translation>
    </message>
    <message>
        <source>%1 pictures failed</source>
        <translation>%1 imagens falharam</translation>
    </message>
    <message>
        <source>, %1 uploaded</source>
        <translation>, %1 enviada(s)</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>1 picture uploaded, link copied</source>
        <translation>1 imagem enviada, link copiado</translation>
    </message>
    <message>
        <source>%1 pictures uploaded, links copied</source>
        <translation>%1 imagens enviadas, links copiados</translation>
    </message>
    <message>
        <source>1 picture uploaded</source>
        <translation>1 imagem enviada</translation>
    </message>
    <message>
        <source>%1 pictures uploaded</source>
        <translation>%1 imagens enviadas</translation>
    </message>
</context>
<context>
    <name>tovrel::HistoryDatabase</name>
    <message>
        <source>The upload history %1 cannot be read (%2) and cannot be put aside; no history is kept.</source>
        <translation>O histórico de envios %1 não pode ser lido (%2) nem posto de lado; nenhum histórico é mantido.</translation>
    </message>
    <message>
        <source>The upload history %1 could not be read (%2). It was kept as %3 and a new history was started.</source>
        <translation>O histórico de envios %1 não pôde ser lido (%2). Ele foi guardado como %3 e um novo histórico foi iniciado.</translation>
    </message>
    <message>
        <source>The upload history is not kept: %1</source>
        <translation>O histórico de envios não é mantido: %1</translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver is missing (Debian package libqt6sql6-sqlite).</source>
        <translation>Falta o driver SQLite do Qt (pacote Debian libqt6sql6-sqlite).</translation>
    </message>
</context>
<context>
    <name>tovrel::HistoryTableModel</name>
    <message>
        <source>Picture</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Serviço</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Deletion address</source>
        <translation>Endereço de exclusão</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motivo</translation>
    </message>
</context>
<context>
    <name>tovrel::HistoryWindow</name>
    <message>
        <source>Upload history</source>
        <translation>Histórico de envios</translation>
    </message>
    <message>
        <source>Export history as CSV</source>
        <translation>Exportar histórico como CSV</translation>
    </message>
    <message>
        <source>CSV (*.csv);;All (*)</source>
        <translation>CSV (*.csv);;Todos (*)</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Pesquisar:</translation>
    </message>
    <message>
        <source>File name, host or link</source>
        <translation>Nome do arquivo, serviço ou link</translation>
    </message>
    <message>
        <source>Link &amp;format:</source>
        <translation>&amp;Formato do link:</translation>
    </message>
    <message>
        <source>&amp;Copy links</source>
        <translation>&amp;Copiar links</translation>
    </message>
    <message>
        <source>&amp;Open link</source>
        <translation>&amp;Abrir link</translation>
    </message>
    <message>
        <source>Open &amp;deletion address</source>
        <translation>Abrir endereço de e&amp;xclusão</translation>
    </message>
    <message>
        <source>&amp;Add to list</source>
        <translation>Adicionar à &amp;lista</translation>
    </message>
    <message>
        <source>D&amp;elete...</source>
        <translation>&amp;Excluir…</translation>
    </message>
    <message>
        <source>E&amp;xport CSV...</source>
        <translation>Exp&amp;ortar CSV…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Pesquisando…</translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation>1 entrada</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>%1 entradas</translation>
    </message>
    <message>
        <source>No link format to copy the links with; add one in the settings.</source>
        <translation>Não há formato de link para copiar os links; adicione um nas configurações.</translation>
    </message>
    <message>
        <source>The selected entries have no link.</source>
        <translation>As entradas selecionadas não têm link.</translation>
    </message>
    <message>
        <source>%1 link(s) copied.</source>
        <translation>Links copiados: %1.</translation>
    </message>
    <message>
        <source>The selected entries have no web link to open.</source>
        <translation>As entradas selecionadas não têm link web para abrir.</translation>
    </message>
    <message>
        <source>The selected entries have no web deletion address to open.</source>
        <translation>As entradas selecionadas não têm endereço web de exclusão para abrir.</translation>
    </message>
    <message>
        <source>%1 file(s) added to the picture list.</source>
        <translation>Arquivos adicionados à lista de imagens: %1.</translation>
    </message>
    <message>
        <source> Gone: %1 and %2 more.</source>
        <translation> Não existem mais: %1 e mais %2.</translation>
    </message>
    <message>
        <source> Gone: %1.</source>
        <translation> Não existe mais: %1.</translation>
    </message>
    <message>
        <source>The entries were not deleted: %1</source>
        <translation>As entradas não foram excluídas: %1</translation>
    </message>
    <message>
        <source>The history was not exported: %1</source>
        <translation>O histórico não foi exportado: %1</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Exportado para %1.</translation>
    </message>
</context>
<context>
    <name>tovrel::LinkCopy</name>
    <message>
        <source>No link format is selected; the clipboard was left unchanged. Choose one in the settings.</source>
        <translation>Nenhum formato de link escolhido; a área de transferência não mudou. Escolha um nas configurações.</translation>
    </message>
</context>
<context>
    <name>tovrel::PictureIntake</name>
    <message>
        <source>No screenshot: the desktop offers none, and this window system lets no program read the screen.</source>
        <translation>Sem captura de tela: o ambiente de trabalho não oferece nenhuma, e este sistema de janelas não deixa nenhum programa ler a tela.</translation>
    </message>
</context>
<context>
    <name>tovrel::PictureListModel</name>
    <message>
        <source>Showing %1</source>
        <translation>Mostrando %1</translation>
    </message>
    <message>
        <source>Cannot show %1: not a picture this program can read</source>
        <translation>Não é possível mostrar %1: não é uma imagem que este programa leia</translation>
    </message>
    <message>
        <source>The picture file %1 does not exist</source>
        <translation>O arquivo de imagem %1 não existe</translation>
    </message>
    <message>
        <source>The picture list %1 cannot be loaded.</source>
        <translation>Não é possível carregar a lista de imagens %1.</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Upload progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
</context>
<context>
    <name>tovrel::PortalScreenshot</name>
    <message>
        <source>The desktop did not answer the screenshot request within %1 seconds.</source>
        <translation>O ambiente de trabalho não respondeu ao pedido de captura de tela em %1 segundos.</translation>
    </message>
    <message>
        <source>No session bus.</source>
        <translation>Sem barramento de sessão.</translation>
    </message>
    <message>
        <source>The desktop refused the screenshot: %1</source>
        <translation>O ambiente de trabalho recusou a captura de tela: %1</translation>
    </message>
    <message>
        <source>The desktop could not take the screenshot.</source>
        <translation>O ambiente de trabalho não conseguiu fazer a captura de tela.</translation>
    </message>
</context>
<context>
    <name>tovrel::ProgramArguments</name>
    <message>
        <source>Prints this help.</source>
        <translation>Mostra esta ajuda.</translation>
    </message>
    <message>
        <source>Prints the version.</source>
        <translation>Mostra a versão.</translation>
    </message>
    <message>
        <source>A picture, a .pli list or a .sxcu description.</source>
        <translation>Uma imagem, uma lista .pli ou uma descrição .sxcu.</translation>
    </message>
    <message>
        <source>
Try &apos;%1 --help&apos;.
</source>
        <translation>
Tente “%1 --help”.
</translation>
    </message>
    <message>
        <source>Uploads pictures to image hosts. Pictures are added to the list, picture lists
(.pli) are loaded and custom uploader descriptions (.sxcu) are offered for
import. When the window is already open, the files go to it.
With --upload the pictures are sent at once with the stored host and settings;
the exit status is 0 when every one was sent, 1 otherwise.</source>
        <translation>Envia imagens a serviços de hospedagem. Imagens vão para a lista, listas de
imagens (.pli) são carregadas e descrições de envio personalizado (.sxcu) são
oferecidas para importação. Com a janela já aberta, os arquivos vão para ela.
Com --upload as imagens são enviadas na hora com o serviço e as configurações
salvos; o código de saída é 0 quando todas foram enviadas, 1 caso contrário.</translation>
    </message>
    <message>
        <source>Takes a screenshot and adds it to the list.</source>
        <translation>Faz uma captura de tela e a adiciona à lista.</translation>
    </message>
    <message>
        <source>Adds what the clipboard holds: a picture, files or addresses.</source>
        <translation>Adiciona o que está na área de transferência: uma imagem, arquivos ou endereços.</translation>
    </message>
    <message>
        <source>Sends the files given, the screenshot or the pasted pictures at once.</source>
        <translation>Envia na hora os arquivos indicados, a captura de tela ou as imagens coladas.</translation>
    </message>
    <message>
        <source>--upload needs picture files, --capture or --paste.</source>
        <translation>--upload precisa de arquivos de imagem, --capture ou --paste.</translation>
    </message>
    <message>
        <source>Only pictures can be uploaded at once: %1</source>
        <translation>Só imagens podem ser enviadas na hora: %1</translation>
    </message>
</context>
<context>
    <name>tovrel::RowReason</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A reason and its detail: &quot;Cant Load picture: not a picture&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Cant Load picture</source>
        <translation>Não é possível carregar a imagem</translation>
    </message>
    <message>
        <source>No upload host</source>
        <translation>Nenhum serviço de envio</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>interrompido</translation>
    </message>
    <message>
        <source>The host reported a failure (%1)</source>
        <translation>O serviço informou uma falha (%1)</translation>
    </message>
    <message>
        <source>Unknown error while preparing the picture</source>
        <translation>Erro desconhecido ao preparar a imagem</translation>
    </message>
    <message>
        <source>Unknown error while sending the picture</source>
        <translation>Erro desconhecido ao enviar a imagem</translation>
    </message>
    <message>
        <source>the host&apos;s thumbnail address is not a web address and was left out</source>
        <translation>o endereço de miniatura do serviço não é um endereço web e foi omitido</translation>
    </message>
    <message>
        <source>the host&apos;s deletion address is not a web address and was left out</source>
        <translation>o endereço de exclusão do serviço não é um endereço web e foi omitido</translation>
    </message>
    <message>
        <source>the host&apos;s thumbnail and deletion addresses are not web addresses and were left out</source>
        <translation>os endereços de miniatura e de exclusão do serviço não são endereços web e foram omitidos</translation>
    </message>
    <message>
        <source>Sent with its metadata: this format is sent as it is</source>
        <translation>Enviada com seus metadados: este formato é enviado como está</translation>
    </message>
    <message>
        <source>Sent with its metadata: EPS files are sent as they are</source>
        <translation>Enviada com seus metadados: arquivos EPS são enviados como estão</translation>
    </message>
    <message>
        <source>Not sent: its location, camera and owner details could not be removed (%1); switch off &quot;Remove location, camera and owner details&quot; to send it as it is</source>
        <translation>Não enviada: não foi possível remover local, câmera e proprietário (%1); desligue “Remover local, câmera e proprietário” para enviá-la como está</translation>
    </message>
    <message>
        <source>Converted from %1 to %2, which hosts show</source>
        <translation>Convertida de %1 para %2, que os serviços exibem</translation>
    </message>
    <message>
        <source>only the first frame</source>
        <translation>só o primeiro quadro</translation>
    </message>
    <message>
        <source>Retrying (%1 of %2)</source>
        <translation>Tentando de novo (%1 de %2)</translation>
    </message>
    <message>
        <source>Cannot open the file</source>
        <translation>Não é possível abrir o arquivo</translation>
    </message>
    <message>
        <source>Not a file</source>
        <translation>Não é um arquivo</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Arquivo grande demais</translation>
    </message>
    <message>
        <source>Cannot read the file</source>
        <translation>Não é possível ler o arquivo</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erro desconhecido</translation>
    </message>
    <message>
        <source>file</source>
        <translation>arquivo</translation>
    </message>
    <message>
        <source>by extension</source>
        <translation>pela extensão</translation>
    </message>
    <message>
        <source>system decoder</source>
        <translation>decodificador do sistema</translation>
    </message>
    <message>
        <source>Not a PNG file</source>
        <translation>Não é um arquivo PNG</translation>
    </message>
    <message>
        <source>Not a BMP file</source>
        <translation>Não é um arquivo BMP</translation>
    </message>
    <message>
        <source>Not a picture the system decoder reads</source>
        <translation>Não é uma imagem que o decodificador do sistema leia</translation>
    </message>
    <message>
        <source>Out of memory for the AVIF reader</source>
        <translation>Memória insuficiente para ler AVIF</translation>
    </message>
    <message>
        <source>Damaged AVIF file</source>
        <translation>Arquivo AVIF danificado</translation>
    </message>
    <message>
        <source>The AVIF picture does not decode</source>
        <translation>A imagem AVIF não pode ser decodificada</translation>
    </message>
    <message>
        <source>The AVIF picture&apos;s colours do not convert</source>
        <translation>As cores da imagem AVIF não podem ser convertidas</translation>
    </message>
    <message>
        <source>Out of memory for the AVIF encoder</source>
        <translation>Memória insuficiente para o codificador AVIF</translation>
    </message>
    <message>
        <source>The AVIF encoder failed</source>
        <translation>O codificador AVIF falhou</translation>
    </message>
    <message>
        <source>The picture has no pixels</source>
        <translation>A imagem não tem pixels</translation>
    </message>
    <message>
        <source>The picture has too many pixels</source>
        <translation>A imagem tem pixels demais</translation>
    </message>
    <message>
        <source>Out of memory for the HEIF reader</source>
        <translation>Memória insuficiente para ler HEIF</translation>
    </message>
    <message>
        <source>Damaged HEIF file</source>
        <translation>Arquivo HEIF danificado</translation>
    </message>
    <message>
        <source>The HEIF file holds too many pictures</source>
        <translation>O arquivo HEIF contém imagens demais</translation>
    </message>
    <message>
        <source>HEIF file without a picture</source>
        <translation>Arquivo HEIF sem imagem</translation>
    </message>
    <message>
        <source>The HEIF picture does not decode</source>
        <translation>A imagem HEIF não pode ser decodificada</translation>
    </message>
    <message>
        <source>JPEG picture larger than 2^28 pixels</source>
        <translation>Imagem JPEG maior que 2^28 pixels</translation>
    </message>
    <message>
        <source>JPEG decoding stopped</source>
        <translation>Decodificação JPEG interrompida</translation>
    </message>
    <message>
        <source>JPEG picture too large</source>
        <translation>Imagem JPEG grande demais</translation>
    </message>
    <message>
        <source>Empty JPEG data</source>
        <translation>Dados JPEG vazios</translation>
    </message>
    <message>
        <source>Out of memory for the JPEG XL reader</source>
        <translation>Memória insuficiente para ler JPEG XL</translation>
    </message>
    <message>
        <source>JPEG XL reader of another version</source>
        <translation>Leitor de JPEG XL de outra versão</translation>
    </message>
    <message>
        <source>Damaged JPEG XL file</source>
        <translation>Arquivo JPEG XL danificado</translation>
    </message>
    <message>
        <source>The JPEG XL file is cut off</source>
        <translation>O arquivo JPEG XL está cortado</translation>
    </message>
    <message>
        <source>JPEG XL file without a picture</source>
        <translation>Arquivo JPEG XL sem imagem</translation>
    </message>
    <message>
        <source>Damaged JPEG XL file, or one too large to decode</source>
        <translation>Arquivo JPEG XL danificado ou grande demais para decodificar</translation>
    </message>
    <message>
        <source>This format is read, never written</source>
        <translation>Este formato é lido, nunca gravado</translation>
    </message>
    <message>
        <source>An empty picture cannot be encoded</source>
        <translation>Uma imagem vazia não pode ser codificada</translation>
    </message>
    <message>
        <source>Picture without pixels</source>
        <translation>Imagem sem pixels</translation>
    </message>
    <message>
        <source>Empty file</source>
        <translation>Arquivo vazio</translation>
    </message>
    <message>
        <source>PNG picture larger than 2^28 pixels</source>
        <translation>Imagem PNG maior que 2^28 pixels</translation>
    </message>
    <message>
        <source>Invalid BMP header</source>
        <translation>Cabeçalho BMP inválido</translation>
    </message>
    <message>
        <source>Picture larger than 2^28 pixels</source>
        <translation>Imagem maior que 2^28 pixels</translation>
    </message>
    <message>
        <source>BMP data ends early</source>
        <translation>Os dados BMP terminam antes da hora</translation>
    </message>
    <message>
        <source>GIF data ends early</source>
        <translation>Os dados GIF terminam antes da hora</translation>
    </message>
    <message>
        <source>WebP animation reader of another version</source>
        <translation>Leitor de animações WebP de outra versão</translation>
    </message>
    <message>
        <source>Damaged WebP animation</source>
        <translation>Animação WebP danificada</translation>
    </message>
    <message>
        <source>The animation has too many frames</source>
        <translation>A animação tem quadros demais</translation>
    </message>
    <message>
        <source>The animation&apos;s first frame does not decode</source>
        <translation>O primeiro quadro da animação não pode ser decodificado</translation>
    </message>
    <message>
        <source>WebP reader of another version</source>
        <translation>Leitor de WebP de outra versão</translation>
    </message>
    <message>
        <source>The WebP picture is damaged or cut off</source>
        <translation>A imagem WebP está danificada ou cortada</translation>
    </message>
    <message>
        <source>The WebP file is cut off</source>
        <translation>O arquivo WebP está cortado</translation>
    </message>
    <message>
        <source>The WebP file uses a feature this reader lacks</source>
        <translation>O arquivo WebP usa um recurso que este leitor não tem</translation>
    </message>
    <message>
        <source>Not a WebP file, or a damaged one</source>
        <translation>Não é um arquivo WebP, ou está danificado</translation>
    </message>
    <message>
        <source>WebP encoder of another version</source>
        <translation>Codificador de WebP de outra versão</translation>
    </message>
    <message>
        <source>Out of memory for the WebP encoder</source>
        <translation>Memória insuficiente para o codificador WebP</translation>
    </message>
    <message>
        <source>Unknown extension &quot;%1&quot;</source>
        <translation>Extensão “%1” desconhecida</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Não é possível gravar em %1</translation>
    </message>
    <message>
        <source>Picture too large (%1 pixels)</source>
        <translation>Imagem grande demais (%1 pixels)</translation>
    </message>
    <message>
        <source>Picture larger than 2^28 pixels (%1)</source>
        <translation>Imagem maior que 2^28 pixels (%1)</translation>
    </message>
    <message>
        <source>The WebP encoder failed (error %1)</source>
        <translation>O codificador WebP falhou (erro %1)</translation>
    </message>
    <message>
        <source>EPS file without a binary header</source>
        <translation>Arquivo EPS sem cabeçalho binário</translation>
    </message>
    <message>
        <source>EPS file without a TIFF preview</source>
        <translation>Arquivo EPS sem prévia TIFF</translation>
    </message>
    <message>
        <source>EPS preview lies outside the file</source>
        <translation>A prévia EPS fica fora do arquivo</translation>
    </message>
    <message>
        <source>no picture in the file</source>
        <translation>nenhuma imagem no arquivo</translation>
    </message>
    <message>
        <source>Invalid portable anymap header</source>
        <translation>Cabeçalho Portable Anymap inválido</translation>
    </message>
    <message>
        <source>No metafile reader</source>
        <translation>Não há leitor de metarquivos</translation>
    </message>
    <message>
        <source>No Autodesk picture reader</source>
        <translation>Não há leitor de imagens Autodesk</translation>
    </message>
    <message>
        <source>No Paintshop Pro reader</source>
        <translation>Não há leitor de Paintshop Pro</translation>
    </message>
    <message>
        <source>Picture larger than 2^28 pixels (%1, frame %2)</source>
        <translation>Imagem maior que 2^28 pixels (%1, quadro %2)</translation>
    </message>
</context>
<context>
    <name>tovrel::RowState</name>
    <message>
        <source>Ready</source>
        <translation>Pronta</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>Enviando</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluída</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
</context>
<context>
    <name>tovrel::TAboutBox</name>
    <message>
        <source>About Kestrin tovrel</source>
        <translation>Sobre o Kestrin tovrel</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versão: %1</translation>
    </message>
    <message>
        <source>Copyright © the Kestrin Tovrel developers</source>
        <translation>Copyright © os desenvolvedores do Kestrin Tovrel</translation>
    </message>
    <message>
        <source>Free software: uploads your pictures to image hosts and keeps their links.</source>
        <translation>Software livre: envia suas imagens a serviços de hospedagem e guarda os links.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>tovrel::TMain</name>
    <message>
        <source>All (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf *.webp *.avif *.heic *.heif *.jxl);;JPEG Image File (*.jpg);;JPEG Image File (*.jpeg);;Bitmaps (*.bmp);;Icons (*.ico);;Enhanced Metafiles (*.emf);;Metafiles (*.wmf);;WebP (*.webp);;AVIF (*.avif);;HEIC/HEIF (*.heic *.heif);;JPEG XL (*.jxl);;All Files (*)</source>
        <translation>Todas (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf *.webp *.avif *.heic *.heif *.jxl);;Imagem JPEG (*.jpg);;Imagem JPEG (*.jpeg);;Bitmaps (*.bmp);;Ícones (*.ico);;Metarquivos avançados (*.emf);;Metarquivos (*.wmf);;WebP (*.webp);;AVIF (*.avif);;HEIC/HEIF (*.heic *.heif);;JPEG XL (*.jxl);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Picture List (*.pli);;All (*)</source>
        <translation>Lista de imagens (*.pli);;Todos (*)</translation>
    </message>
    <message>
        <source>Add Picture(s)</source>
        <translation>Adicionar imagens</translation>
    </message>
    <message>
        <source>Save picture list as</source>
        <translation>Salvar lista de imagens como</translation>
    </message>
    <message>
        <source>Load picture list</source>
        <translation>Carregar lista de imagens</translation>
    </message>
    <message>
        <source>Picture list</source>
        <translation>Lista de imagens</translation>
    </message>
    <message>
        <source>Picture preview</source>
        <translation>Pré-visualização</translation>
    </message>
    <message>
        <source>Picture comment:</source>
        <translation>Comentário da imagem:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>Add &amp;Picture(s)...</source>
        <translation>&amp;Adicionar imagens…</translation>
    </message>
    <message>
        <source>&amp;Save picture list</source>
        <translation>&amp;Salvar lista de imagens</translation>
    </message>
    <message>
        <source>Save picture list &amp;as...</source>
        <translation>Salvar lista &amp;como…</translation>
    </message>
    <message>
        <source>&amp;Load picture list...</source>
        <translation>Ca&amp;rregar lista de imagens…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Sa&amp;ir</translation>
    </message>
    <message>
        <source>&amp;Picture</source>
        <translation>&amp;Imagem</translation>
    </message>
    <message>
        <source>&amp;Upload checked</source>
        <translation>&amp;Enviar marcadas</translation>
    </message>
    <message>
        <source>&amp;Retry failed</source>
        <translation>&amp;Tentar de novo as que falharam</translation>
    </message>
    <message>
        <source>&amp;Stop upload</source>
        <translation>&amp;Parar envio</translation>
    </message>
    <message>
        <source>&amp;Delete checked</source>
        <translation>E&amp;xcluir marcadas</translation>
    </message>
    <message>
        <source>&amp;Copy checked links</source>
        <translation>&amp;Copiar links marcados</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Seleção</translation>
    </message>
    <message>
        <source>&amp;Select all</source>
        <translation>&amp;Marcar todas</translation>
    </message>
    <message>
        <source>&amp;Unselect all</source>
        <translation>&amp;Desmarcar todas</translation>
    </message>
    <message>
        <source>&amp;Invert selection</source>
        <translation>&amp;Inverter seleção</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Ferramentas</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Configurações…</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Histórico…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>Help &amp;pages</source>
        <translation>&amp;Páginas de ajuda</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Sobre…</translation>
    </message>
    <message>
        <source>Delete selected rows</source>
        <translation>Excluir linhas selecionadas</translation>
    </message>
    <message>
        <source>Stop upload</source>
        <translation>Parar envio</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not available in this build.</source>
        <translation>“%1” não está disponível nesta compilação.</translation>
    </message>
    <message>
        <source>Upload checked</source>
        <translation>Enviar marcadas</translation>
    </message>
    <message>
        <source>Retry failed</source>
        <translation>Tentar de novo as que falharam</translation>
    </message>
    <message>
        <source>Copy checked links</source>
        <translation>Copiar links marcados</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Configurações…</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>Histórico…</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Colar</translation>
    </message>
    <message>
        <source>Take scree&amp;nshot...</source>
        <translation>Captu&amp;rar a tela…</translation>
    </message>
    <message>
        <source>Take screenshot...</source>
        <translation>Capturar a tela…</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
</context>
<context>
    <name>tovrel::TPictureView</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Link: %1</source>
        <translation>Link: %1</translation>
    </message>
    <message>
        <source>Details...</source>
        <translation>Detalhes…</translation>
    </message>
</context>
<context>
    <name>tovrel::TSettings</name>
    <message>
        <source>%1
The settings were not read: the defaults are in effect, and changes are not saved.</source>
        <translation>%1
As configurações não foram lidas: valem os padrões, e as alterações não são salvas.</translation>
    </message>
    <message>
        <source>Failed load watermark</source>
        <translation>Falha ao carregar marca d’água</translation>
    </message>
    <message>
        <source>Failed to load watermark</source>
        <translation>Falha ao carregar a marca d’água</translation>
    </message>
    <message>
        <source>Failed load border</source>
        <translation>Falha ao carregar borda</translation>
    </message>
    <message>
        <source>Rename link format</source>
        <translation>Renomear formato de link</translation>
    </message>
</context>
<context>
    <name>tovrel::TSettingsForm</name>
    <message>
        <source>All (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf *.png);;JPEG Image File (*.jpg);;JPEG Image File (*.jpeg);;Bitmaps (*.bmp);;Icons (*.ico);;Enhanced Metafiles (*.emf);;Metafiles (*.wmf)</source>
        <translation>Todas (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf *.png);;Imagem JPEG (*.jpg);;Imagem JPEG (*.jpeg);;Bitmaps (*.bmp);;Ícones (*.ico);;Metarquivos avançados (*.emf);;Metarquivos (*.wmf)</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp);;All (*)</source>
        <translation>Bitmaps (*.bmp);;Todos (*)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>Páginas de configuração</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Conexão</translation>
    </message>
    <message>
        <source>Link Format</source>
        <translation>Formato de link</translation>
    </message>
    <message>
        <source>Modify Picture</source>
        <translation>Modificar imagem</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>Marca d’água</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Borda</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Envio</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Host settings:</source>
        <translation>Configurações do serviço:</translation>
    </message>
    <message>
        <source>Select picture upload host:</source>
        <translation>Serviço para onde enviar as imagens:</translation>
    </message>
    <message>
        <source>Host settings...</source>
        <translation>Configurações do serviço…</translation>
    </message>
    <message>
        <source>Help on connection</source>
        <translation>Ajuda sobre a conexão</translation>
    </message>
    <message>
        <source>Link format settings:</source>
        <translation>Configurações do formato de link:</translation>
    </message>
    <message>
        <source>Select link format:</source>
        <translation>Formato de link:</translation>
    </message>
    <message>
        <source>Link format template</source>
        <translation>Modelo do formato de link</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Rename link format</source>
        <translation>Renomear formato de link</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Delete link format</source>
        <translation>Excluir formato de link</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>New link format</source>
        <translation>Novo formato de link</translation>
    </message>
    <message>
        <source>Help on link formats</source>
        <translation>Ajuda sobre formatos de link</translation>
    </message>
    <message>
        <source>Modify picture:</source>
        <translation>Modificar imagem:</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>modify pictures</source>
        <translation>modificar as imagens</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>send pictures unmodified</source>
        <translation>enviar as imagens sem modificar</translation>
    </message>
    <message>
        <source>Help on modifying pictures</source>
        <translation>Ajuda sobre modificar imagens</translation>
    </message>
    <message>
        <source>Picture resize settings:</source>
        <translation>Configurações de tamanho:</translation>
    </message>
    <message>
        <source>Original size</source>
        <translation>Tamanho original</translation>
    </message>
    <message>
        <source>keep the size as it is</source>
        <translation>manter o tamanho</translation>
    </message>
    <message>
        <source>Predefided width x height:</source>
        <translation>Largura × altura predefinidas:</translation>
    </message>
    <message>
        <source>resize to a predefined size</source>
        <translation>redimensionar para um tamanho predefinido</translation>
    </message>
    <message>
        <source>Predefined width</source>
        <translation>Largura predefinida</translation>
    </message>
    <message>
        <source>Custom width:</source>
        <translation>Largura própria:</translation>
    </message>
    <message>
        <source>resize to a width of your own</source>
        <translation>redimensionar para uma largura própria</translation>
    </message>
    <message>
        <source>Custom width</source>
        <translation>Largura própria</translation>
    </message>
    <message>
        <source>Percentage of original:</source>
        <translation>Porcentagem do original:</translation>
    </message>
    <message>
        <source>resize by a percentage</source>
        <translation>redimensionar por porcentagem</translation>
    </message>
    <message>
        <source>Percentage of original</source>
        <translation>Porcentagem do original</translation>
    </message>
    <message>
        <source>Picture resize algorithm:</source>
        <translation>Algoritmo de redimensionamento:</translation>
    </message>
    <message>
        <source>Select picture resize algorithm:</source>
        <translation>Algoritmo a usar:</translation>
    </message>
    <message>
        <source>Help on resizing</source>
        <translation>Ajuda sobre redimensionar</translation>
    </message>
    <message>
        <source>Picture watermark settings:</source>
        <translation>Configurações da marca d’água:</translation>
    </message>
    <message>
        <source>No watermark</source>
        <translation>Sem marca d’água</translation>
    </message>
    <message>
        <source>Use selected watermark:</source>
        <translation>Usar a marca d’água escolhida:</translation>
    </message>
    <message>
        <source>Watermark file</source>
        <translation>Arquivo da marca d’água</translation>
    </message>
    <message>
        <source>Choose watermark file</source>
        <translation>Escolher arquivo da marca d’água</translation>
    </message>
    <message>
        <source>Watermark position:</source>
        <translation>Posição da marca d’água:</translation>
    </message>
    <message>
        <source>Select watermark offset point:</source>
        <translation>Canto de referência:</translation>
    </message>
    <message>
        <source>Select X offset:</source>
        <translation>Deslocamento X:</translation>
    </message>
    <message>
        <source>Select Y offset:</source>
        <translation>Deslocamento Y:</translation>
    </message>
    <message>
        <source>Help on watermarks</source>
        <translation>Ajuda sobre marcas d’água</translation>
    </message>
    <message>
        <source>Picture border settings:</source>
        <translation>Configurações da borda:</translation>
    </message>
    <message>
        <source>No border</source>
        <translation>Sem borda</translation>
    </message>
    <message>
        <source>Use selected border:</source>
        <translation>Usar a borda escolhida:</translation>
    </message>
    <message>
        <source>Border file</source>
        <translation>Arquivo da borda</translation>
    </message>
    <message>
        <source>Choose border file</source>
        <translation>Escolher arquivo da borda</translation>
    </message>
    <message>
        <source>Help on borders</source>
        <translation>Ajuda sobre bordas</translation>
    </message>
    <message>
        <source>Picture quality settings:</source>
        <translation>Configurações de qualidade:</translation>
    </message>
    <message>
        <source>Select picture quality:</source>
        <translation>Qualidade da imagem:</translation>
    </message>
    <message>
        <source>Format of modified pictures:</source>
        <translation>Formato das imagens modificadas:</translation>
    </message>
    <message>
        <source>Send modified pictures as:</source>
        <translation>Enviar imagens modificadas como:</translation>
    </message>
    <message>
        <source>WebP quality:</source>
        <translation>Qualidade WebP:</translation>
    </message>
    <message>
        <source>AVIF quality:</source>
        <translation>Qualidade AVIF:</translation>
    </message>
    <message>
        <source>Convert pictures hosts may not show (HEIC, AVIF, JPEG XL)</source>
        <translation>Converter imagens que os serviços talvez não mostrem (HEIC, AVIF, JPEG XL)</translation>
    </message>
    <message>
        <source>Help on picture quality</source>
        <translation>Ajuda sobre qualidade</translation>
    </message>
    <message>
        <source>Upload settings:</source>
        <translation>Configurações de envio:</translation>
    </message>
    <message>
        <source>Tries again after a passing failure:</source>
        <translation>Novas tentativas após falha passageira:</translation>
    </message>
    <message>
        <source>Pictures sent at once:</source>
        <translation>Imagens enviadas de uma vez:</translation>
    </message>
    <message>
        <source>Only hosts that allow it are sent more than one picture at a time.</source>
        <translation>Só os serviços que permitem recebem mais de uma imagem por vez.</translation>
    </message>
    <message>
        <source>Before a picture is sent:</source>
        <translation>Antes de enviar uma imagem:</translation>
    </message>
    <message>
        <source>Remove location, camera and owner details (metadata)</source>
        <translation>Remover local, câmera e proprietário (metadados)</translation>
    </message>
    <message>
        <source>Turn modified photos upright</source>
        <translation>Endireitar fotos modificadas</translation>
    </message>
    <message>
        <source>Ask before uploading</source>
        <translation>Perguntar antes de enviar</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>Language of the program (from its next start):</source>
        <translation>Idioma do programa (a partir do próximo início):</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>Idioma do sistema</translation>
    </message>
    <message>
        <source>Help on upload settings</source>
        <translation>Ajuda sobre envio</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>When a run ends:</source>
        <translation>Quando um envio termina:</translation>
    </message>
    <message>
        <source>Copy links of pictures sent at once (command line, file manager)</source>
        <translation>Copiar links de imagens enviadas na hora (linha de comando, gerenciador de arquivos)</translation>
    </message>
    <message>
        <source>Copy links after &quot;Upload checked&quot;</source>
        <translation>Copiar links após “Enviar marcadas”</translation>
    </message>
    <message>
        <source>Notify when a run ends</source>
        <translation>Notificar quando um envio termina</translation>
    </message>
    <message>
        <source>Show in the tray</source>
        <translation>Mostrar na bandeja do sistema</translation>
    </message>
    <message>
        <source>Keep copied links after quitting (minutes):</source>
        <translation>Manter os links copiados após sair (minutos):</translation>
    </message>
    <message>
        <source>Screenshots and pasted pictures:</source>
        <translation>Capturas de tela e imagens coladas:</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Pasta:</translation>
    </message>
    <message>
        <source>Hide the window while capturing</source>
        <translation>Ocultar a janela durante a captura</translation>
    </message>
    <message>
        <source>Upload captured and pasted pictures at once</source>
        <translation>Enviar na hora as imagens capturadas e coladas</translation>
    </message>
</context>
<context>
    <name>tovrel::TovrelApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Ocorreu um erro inesperado.</translation>
    </message>
</context>
<context>
    <name>tovrel::TovrelProgram</name>
    <message>
        <source>Take screenshot and upload</source>
        <translation>Capturar a tela e enviar</translation>
    </message>
    <message>
        <source>The clipboard is empty.</source>
        <translation>A área de transferência está vazia.</translation>
    </message>
</context>
<context>
    <name>tovrel::TrayIcon</name>
    <message>
        <source>&amp;Upload files...</source>
        <translation>&amp;Enviar arquivos…</translation>
    </message>
    <message>
        <source>Show &amp;window</source>
        <translation>Mostrar &amp;janela</translation>
    </message>
    <message>
        <source>Last links</source>
        <translation>Últimos links</translation>
    </message>
    <message>
        <source>Copy this link</source>
        <translation>Copiar este link</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Sa&amp;ir</translation>
    </message>
    <message>
        <source>%1 of %2 sent</source>
        <translation>%1 de %2 enviadas</translation>
    </message>
</context>
<context>
    <name>tovrel::UploadQuestion</name>
    <message>
        <source>Upload 1 picture (%1)?</source>
        <translation>Enviar 1 imagem (%1)?</translation>
    </message>
    <message>
        <source>Upload %1 pictures (%2)?</source>
        <translation>Enviar %1 imagens (%2)?</translation>
    </message>
    <message>
        <source>Upload 1 picture (%1) to %2?</source>
        <translation>Enviar 1 imagem (%1) para %2?</translation>
    </message>
    <message>
        <source>Upload %1 pictures (%2) to %3?</source>
        <translation>Enviar %1 imagens (%2) para %3?</translation>
    </message>
</context>
<context>
    <name>tovrel::UploaderDescriptionImport</name>
    <message>
        <source>Pictures uploaded with the custom uploader description in %1 are sent to %2.

Import it as &quot;%3&quot;?</source>
        <translation>As imagens enviadas com a descrição de envio personalizado em %1 vão para %2.

Importá-la como “%3”?</translation>
    </message>
    <message>
        <source>

%1; importing replaces it.</source>
        <translation>

%1; importar a substitui.</translation>
    </message>
    <message>
        <source>Custom uploader description &quot;%1&quot; imported as %2.</source>
        <translation>Descrição de envio personalizado “%1” importada como %2.</translation>
    </message>
</context>
<context>
    <name>tovrel::cli::CliText</name>
    <message>
        <source>  --settings FILE     read the settings from FILE instead of &quot;setings.ini&quot; beside
                      the program; a missing file gives the defaults. Never written.
  -h, --help          show this help

Exit status: 0 when everything succeeded, 1 when any file failed, 2 for a wrong
command line. Errors and progress go to standard error.
</source>
        <translation>  --settings ARQUIVO  lê as configurações de ARQUIVO em vez de “setings.ini” ao
                      lado do programa; se faltar, valem os padrões. Nunca é
                      gravado.
  -h, --help          mostra esta ajuda

Status de saída: 0 quando tudo deu certo, 1 quando algum arquivo falhou, 2 para uma
linha de comando errada. Erros e progresso vão para a saída de erro.
</translation>
    </message>
    <message>
        <source>Usage: tovrel-cli [--settings FILE] COMMAND [OPTIONS] ARGUMENTS

Commands:
  upload   send pictures to the image host and print their links
  process  prepare pictures as an upload would and write them to files
  links    print the links of a picture list file
  hosts    list the usable host plug-ins of the folder &quot;Hosts&quot;
</source>
        <translation>Uso: tovrel-cli [--settings ARQUIVO] COMANDO [OPÇÕES] ARGUMENTOS

Comandos:
  upload   envia imagens ao serviço e mostra seus links
  process  prepara imagens como um envio faria e as grava em arquivos
  links    mostra os links de um arquivo de lista de imagens
  hosts    lista os plug-ins de serviço utilizáveis da pasta “Hosts”
</translation>
    </message>
    <message>
        <source>
Options of every command:
</source>
        <translation>
Opções de todos os comandos:
</translation>
    </message>
    <message>
        <source>Run &apos;tovrel-cli COMMAND --help&apos; for the options of a command.
</source>
        <translation>“tovrel-cli COMANDO --help” mostra as opções de um comando.
</translation>
    </message>
    <message>
        <source>Usage: tovrel-cli upload [--host NAME] [--link-format NAME] [--history FILE] FILE...

Prepares each picture with the modifications the settings switch on, sends it to
the host and prints the links, formatted with the link format, of the pictures
that were sent (&quot;[COMMENT]&quot; is empty).

  --host NAME         the host&apos;s display name (letter case ignored); default:
                      the stored host
  --link-format NAME  the link format (letter case ignored); default: the stored one
  --history FILE      the history database the attempts are recorded in; default:
                      the one the window shows
</source>
        <translation>Uso: tovrel-cli upload [--host NOME] [--link-format NOME] [--history ARQUIVO] ARQUIVO…

Prepara cada imagem com as modificações ativadas nas configurações, envia ao
serviço e mostra, no formato de link, os links das imagens enviadas
(“[COMMENT]” fica vazio).

  --host NOME         nome exibido do serviço (sem diferenciar maiúsculas);
                      padrão: o serviço salvo
  --link-format NOME  o formato de link (sem diferenciar maiúsculas); padrão: o
                      salvo
  --history ARQUIVO   o banco de dados do histórico onde as tentativas são
                      registradas; padrão: o que a janela mostra
</translation>
    </message>
    <message>
        <source>Usage: tovrel-cli process [OPTIONS] FILE... (-o OUT | --output-dir DIR)

Prepares each picture as an upload would, without sending it, and writes it to a
file; prints the path of each file written. The options override the stored
settings; those that switch a step on also switch &quot;Modify picture&quot; to &quot;Yes&quot;.

  --original          keep the picture&apos;s size
  --predefined INDEX  resize to a predefined width: 0 1280, 1 1024, 2 800, 3 640,
                      4 448, 5 314, 6 160, 7 100
  --width W           resize to W pixels wide (1..5000)
  --percent P         resize to P percent of the width (1..100)
  --filter NAME       Bell, Box, Hermite, Lanczos, Mitchell, Spline or Triangle
  --watermark FILE    stamp this watermark picture
  --corner 0..3       watermark corner: 0 left top, 1 right top, 2 left bottom,
                      3 right bottom
  --offset X,Y        watermark offset from the corner (-100..100 each);
                      these two stamp the stored watermark unless
                      --watermark names another
  --no-watermark      no watermark
  --border FILE       frame the picture with this border picture
  --no-border         no border
  --quality Q         quality of a modified picture in the format written:
                      JPEG 5..100, WebP and AVIF 1..100
  --no-modify         leave the picture as it is (&quot;Modify picture&quot; &quot;No&quot;)
  --format F          auto: the bytes an upload would send, under its name (a
                      modified picture in the stored output format);
                      jpeg, webp or avif; png or bmp: the prepared picture
                      without loss
  -o OUT              the output file (one picture only)
  --output-dir DIR    write each output there under the name an upload would
                      send (extension of the format); created when missing
</source>
        <translation>Uso: tovrel-cli process [OPÇÕES] ARQUIVO… (-o SAÍDA | --output-dir PASTA)

Prepara cada imagem como um envio faria, sem enviá-la, e a grava em um arquivo;
mostra o caminho de cada arquivo gravado. As opções prevalecem sobre as
configurações salvas; as que ativam uma etapa também põem “Modificar imagem” em
“Sim”.

  --original          manter o tamanho da imagem
  --predefined ÍNDICE redimensionar para uma largura predefinida: 0 1280,
                      1 1024, 2 800, 3 640, 4 448, 5 314, 6 160, 7 100
  --width L           redimensionar para L pixels de largura (1..5000)
  --percent P         redimensionar para P por cento da largura (1..100)
  --filter NOME       Bell, Box, Hermite, Lanczos, Mitchell, Spline ou Triangle
  --watermark ARQUIVO aplicar esta imagem de marca d’água
  --corner 0..3       canto da marca d’água: 0 superior esquerdo, 1 superior
                      direito, 2 inferior esquerdo, 3 inferior direito
  --offset X,Y        deslocamento da marca d’água a partir do canto
                      (-100..100 cada); estas duas aplicam a marca salva, a
                      menos que --watermark indique outra
  --no-watermark      sem marca d’água
  --border ARQUIVO    emoldurar a imagem com esta imagem de borda
  --no-border         sem borda
  --quality Q         qualidade de uma imagem modificada no formato gravado:
                      JPEG 5..100, WebP e AVIF 1..100
  --no-modify         deixar a imagem como está (“Modificar imagem” “Não”)
  --format F          auto: os bytes que um envio mandaria, com o nome dele (uma
                      imagem modificada no formato de saída salvo);
                      jpeg, webp ou avif; png ou bmp: a imagem preparada sem
                      perdas
  -o SAÍDA            o arquivo de saída (uma imagem só)
  --output-dir PASTA  gravar cada saída ali, com o nome que um envio usaria
                      (extensão do formato); criada se faltar
</translation>
    </message>
    <message>
        <source>Usage: tovrel-cli links [--link-format NAME] LIST.pli

Prints every row of the picture list file formatted with the link format, with
the comments from the file.

  --link-format NAME  the link format (letter case ignored); default: the stored one
</source>
        <translation>Uso: tovrel-cli links [--link-format NOME] LISTA.pli

Mostra cada linha do arquivo de lista de imagens no formato de link, com os
comentários do arquivo.

  --link-format NOME  o formato de link (sem diferenciar maiúsculas); padrão: o
                      salvo
</translation>
    </message>
    <message>
        <source>Usage: tovrel-cli hosts

Lists the usable host plug-ins of the program&apos;s plug-in folders, one display name
a line; the stored host, which upload uses, is marked with &apos;*&apos;. Standard error
names each plug-in file that is not listed, or cannot upload, and why.

</source>
        <translation>Uso: tovrel-cli hosts

Lista os plug-ins de serviço utilizáveis das pastas de plug-ins do programa, um
nome exibido por linha; o serviço salvo, que o upload usa, é marcado com “*”. A
saída de erro nomeia cada arquivo de plug-in que não é listado, ou que não pode
enviar, e o motivo.

</translation>
    </message>
    <message>
        <source>Done %1/%2: %3</source>
        <translation>Concluído %1/%2: %3</translation>
    </message>
    <message>
        <source>Done %1/%2: %3 (%4)</source>
        <translation>Concluído %1/%2: %3 (%4)</translation>
    </message>
    <message>
        <source>%1% %2/%3 done, %4 sending</source>
        <translation>%1% %2/%3 concluídas, %4 enviando</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A picture whose upload failed: %1 its file, %2 why.</extracomment>
        <translation>%1: não enviada: %2</translation>
    </message>
    <message>
        <source>Run &apos;tovrel-cli %1--help&apos; for the usage.</source>
        <translation>“tovrel-cli %1--help” mostra o uso.</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>comando desconhecido “%1”</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; (options other than --settings and --help follow the command)</source>
        <translation>opção desconhecida “%1” (exceto --settings e --help, as opções vêm depois do comando)</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; for %2</source>
        <translation>opção desconhecida “%1” para %2</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>a opção “%1” não aceita valor</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a whole number from %2 to %3, not &apos;%4&apos;</source>
        <translation>a opção “%1” precisa de um número inteiro de %2 a %3, não “%4”</translation>
    </message>
    <message>
        <source>option &apos;--offset&apos; needs X,Y with whole numbers from -100 to 100, not &apos;%1&apos;</source>
        <translation>a opção “--offset” precisa de X,Y com números inteiros de -100 a 100, não “%1”</translation>
    </message>
    <message>
        <source>unknown filter &apos;%1&apos; (one of %2)</source>
        <translation>filtro desconhecido “%1” (um de %2)</translation>
    </message>
    <message>
        <source>unknown format &apos;%1&apos; (auto, jpeg, webp, avif, png or bmp)</source>
        <translation>formato desconhecido “%1” (auto, jpeg, webp, avif, png ou bmp)</translation>
    </message>
    <message>
        <source>options &apos;%1&apos; and &apos;%2&apos; cannot be combined</source>
        <translation>as opções “%1” e “%2” não podem ser combinadas</translation>
    </message>
    <message>
        <source>option &apos;--quality&apos; needs a whole number from 5 to 100 for JPEG, not &apos;%1&apos;</source>
        <translation>a opção “--quality” precisa, para JPEG, de um número inteiro de 5 a 100, não “%1”</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>nenhum comando informado</translation>
    </message>
    <message>
        <source>no picture file given</source>
        <translation>nenhum arquivo de imagem informado</translation>
    </message>
    <message>
        <source>say where to write: -o FILE or --output-dir DIR</source>
        <translation>diga onde gravar: -o ARQUIVO ou --output-dir PASTA</translation>
    </message>
    <message>
        <source>-o takes one picture; use --output-dir DIR for several</source>
        <translation>-o aceita uma só imagem; para várias use --output-dir PASTA</translation>
    </message>
    <message>
        <source>&apos;--no-watermark&apos; cannot be combined with --watermark, --corner or --offset</source>
        <translation>“--no-watermark” não pode ser combinada com --watermark, --corner ou --offset</translation>
    </message>
    <message>
        <source>no picture list file given</source>
        <translation>nenhum arquivo de lista de imagens informado</translation>
    </message>
    <message>
        <source>links takes one picture list file</source>
        <translation>links aceita um só arquivo de lista de imagens</translation>
    </message>
    <message>
        <source>hosts takes no arguments</source>
        <translation>hosts não aceita argumentos</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>the folder %1</source>
        <translation>pasta %1</translation>
    </message>
    <message>
        <source>the folders %1 and %2</source>
        <translation>pastas %1 e %2</translation>
    </message>
    <message>
        <source>Failed to load watermark</source>
        <translation>Falha ao carregar a marca d’água</translation>
    </message>
    <message>
        <source>Failed to load border</source>
        <translation>Falha ao carregar a borda</translation>
    </message>
    <message>
        <source>no host named &quot;%1&quot;; %2 have %3</source>
        <translation>nenhum serviço chamado “%1”; serviços em %2: %3</translation>
    </message>
    <message>
        <source>%1 have no usable host plug-in (&quot;%2&quot; %3)</source>
        <translation>%1: nenhum plug-in de serviço utilizável (“%2” %3)</translation>
    </message>
    <message>
        <source>%1 have no usable host plug-in</source>
        <translation>%1: nenhum plug-in de serviço utilizável</translation>
    </message>
    <message>
        <source>is not a folder</source>
        <translation>não é uma pasta</translation>
    </message>
    <message>
        <source>the output %1 would replace the picture itself</source>
        <translation>a saída %1 substituiria a própria imagem</translation>
    </message>
    <message>
        <source>the output %1 was already written for another picture</source>
        <translation>a saída %1 já foi gravada para outra imagem</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>não é possível gravar %1: %2</translation>
    </message>
    <message>
        <source>the plug-in could not be loaded again</source>
        <translation>não foi possível carregar o plug-in de novo</translation>
    </message>
    <message>
        <source>%1: no such folder</source>
        <translation>%1: a pasta não existe</translation>
    </message>
    <message>
        <source>skipped %1</source>
        <translation>ignorado: %1</translation>
    </message>
    <message>
        <source>cannot upload: %1</source>
        <translation>não consegue enviar: %1</translation>
    </message>
    <message>
        <source>%1: no usable host plug-in</source>
        <translation>%1: nenhum plug-in de serviço utilizável</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>a opção “%1” precisa de um valor</translation>
    </message>
    <message>
        <source>is a folder, not a file</source>
        <translation>é uma pasta, não um arquivo</translation>
    </message>
    <message>
        <source>no link format is selected in the settings</source>
        <translation>nenhum formato de link está selecionado nas configurações</translation>
    </message>
    <message>
        <source>no link format named &quot;%1&quot;; the settings have %2</source>
        <translation>nenhum formato de link chamado “%1”; as configurações têm %2</translation>
    </message>
</context>
</TS>
